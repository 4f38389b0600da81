#include "game/ads/AdsClasses.h"

#include "game/ads/AdManager.h"
#include "game/platform/Reflection.h"

namespace game {

void registerAdsClasses(vg::ClassRegistry& registry) { registry.add<AdManager>(); }

}  // namespace game
