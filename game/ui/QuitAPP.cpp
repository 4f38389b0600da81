/*
 * Writes its log line first, then asks the app service to quit.
 */
#include "game/ui/QuitAPP.h"

#include "game/platform/Log.h"
#include "game/platform/Reflection.h"
#include "game/platform/Services.h"

namespace game {

void QuitAPP::doquit() {
  log().info("HasQuitGame");
  services().app.quit();
}

}  // namespace game
