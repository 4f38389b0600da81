/*
 * Adds the advert component classes to the registry it is given, so that worlds using it can
 * create them.
 */
#include "game/ads/AdsClasses.h"

#include "game/ads/AdManager.h"
#include "game/ads/Banner.h"
#include "game/ads/Interstial.h"
#include "game/ads/Rewarded.h"
#include "game/ads/Roleta.h"
#include "game/platform/Reflection.h"

namespace game {

void registerAdsClasses(vg::ClassRegistry& registry) {
  registry.add<AdManager, Banner, Interstial, Rewarded, Roleta>();
}

}  // namespace game
