#pragma once
// The advert manager. The advert service is not wired yet; the start screen only enables
// this once the player has picked a start place, and the banner, interstitial and rewarded
// placements will hang off it when they come.
#include "game/platform/Component.h"

namespace game {

class AdManager : public vg::Component {
  VG_COMPONENT(AdManager)
 public:
  // Takes the banner off the screen (a patrol stop asks for it). Until the banner is served
  // the request is only counted and logged.
  void HideBanner();
  int bannerHides() const { return bannerHides_; }

 private:
  int bannerHides_ = 0;
};

}  // namespace game
