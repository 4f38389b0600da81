#pragma once
// A short message over the game for a short or a long while; nothing for no text.
#include <string>

namespace vg {
struct Services;
}

namespace game {

enum class ToastLength { LENGTH_SHORT = 0, LENGTH_LONG = 1 };

class SimpleToast {
 public:
  static void MakeToast(vg::Services& services, const std::string* text, ToastLength toastLength);
};

}  // namespace game
