/*
 * Fills one registry with the component classes of the engine and of each game area by passing it
 * to one registration function per area. A class added to an existing area goes into that area's
 * own function; a new area needs its include and its call here.
 */
#include "game/GameClasses.h"

#include "game/ads/AdsClasses.h"
#include "game/deliveries/DeliveriesClasses.h"
#include "game/jobs/JobsClasses.h"
#include "game/navigation/NavigationClasses.h"
#include "game/needs/NeedsClasses.h"
#include "game/places/PlacesClasses.h"
#include "game/platform/PlatformClasses.h"
#include "game/shops/ShopsClasses.h"
#include "game/state/StateClasses.h"
#include "game/ui/UiClasses.h"
#include "game/vehicles/VehiclesClasses.h"

namespace game {

void registerGameClasses(vg::ClassRegistry& registry) {
  vg::registerPlatformClasses(registry);
  registerStateClasses(registry);
  registerVehiclesClasses(registry);
  registerPlacesClasses(registry);
  registerNavigationClasses(registry);
  registerAdsClasses(registry);
  registerJobsClasses(registry);
  registerShopsClasses(registry);
  registerDeliveriesClasses(registry);
  registerNeedsClasses(registry);
  registerUiClasses(registry);
}

}  // namespace game
