#pragma once
// What the device shows over the game, drawn by the window: a local notification that fell
// due (a banner at the top, as a phone drops it down, for a few seconds) and the toast
// showing (a dark pill at the bottom). It also opens the pages the game asked for with the
// desktop's opener, run without a shell and only for web addresses.
#include <cstddef>

namespace vg {
struct Services;
}

namespace app {

class DeviceNotices {
 public:
  static constexpr float kBannerSeconds = 6;
  void draw(vg::Services& services, float seconds);
  // Opens with xdg-open the pages asked for since the last call (the first call only counts them:
  // what a script asked for before the window was shown is not opened behind the player's back).
  void openAskedPages(vg::Services& services);

 private:
  float bannerShown_ = 0;
  std::size_t pagesSeen_ = 0;
  bool pagesCounted_ = false;
};

}  // namespace app
