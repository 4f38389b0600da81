#include "game/ads/AdManager.h"

#include "game/platform/Log.h"

// The advert manager has no service of its own yet: the advert service is not wired, and
// the start screen only enables it. What is asked of it is recorded.
namespace game {

void AdManager::HideBanner() {
  ++bannerHides_;
  log().info("AdManager: banner hidden");
}

}  // namespace game
