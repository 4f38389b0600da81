/*
 * Adds the navigation components to the registry in one call; helpers such as RouteSearch and the
 * baking function are not components and so are not listed.
 */
#include "game/navigation/NavigationClasses.h"

#include "game/navigation/AtivarGPS.h"
#include "game/navigation/BillBoardIcones.h"
#include "game/navigation/ExemploGPS.h"
#include "game/navigation/FloatingOrigin.h"
#include "game/navigation/GPS.h"
#include "game/navigation/GPSCam.h"
#include "game/navigation/PointEdit.h"
#include "game/navigation/RouteDrawer.h"
#include "game/platform/Reflection.h"

namespace game {

void registerNavigationClasses(vg::ClassRegistry& registry) {
  registry.add<GPS, AtivarGPS, ExemploGPS, PointEdit, RouteDrawer, GPSCam, BillBoardIcones, FloatingOrigin>();
}

}  // namespace game
