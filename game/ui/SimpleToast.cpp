/*
 * Hands the text to the toast service, with the length reduced to long or not.
 */
#include "game/ui/SimpleToast.h"

#include "game/platform/Services.h"

namespace game {

void SimpleToast::MakeToast(vg::Services& services, const std::string* text, ToastLength toastLength) {
  if (!text) return;
  services.toasts.show(*text, toastLength == ToastLength::LENGTH_LONG);
}

}  // namespace game
