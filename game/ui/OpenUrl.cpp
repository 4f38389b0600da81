/*
 * Hands the address to the app service and logs an error line with it when the service returns
 * false.
 */
#include "game/ui/OpenUrl.h"

#include "game/platform/Log.h"
#include "game/platform/Reflection.h"
#include "game/platform/Services.h"

namespace game {

void OpenUrl::fields(vg::FieldVisitor& v) { VG_FIELDS(v, Url); }

void OpenUrl::Open() {
  if (!services().app.openUrl(Url)) log().error("OpenUrl: \"" + Url + "\" is not a web page (http or https): not opened");
}

}  // namespace game
