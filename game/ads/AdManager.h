#pragma once
// The advert manager. The advert service is not wired yet; the start screen only enables
// this once the player has picked a start place, and the banner, interstitial and rewarded
// placements will hang off it when they come.
#include "game/platform/Component.h"

namespace game {

class AdManager : public vg::Component {
  VG_COMPONENT(AdManager)
};

}  // namespace game
