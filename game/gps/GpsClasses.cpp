/*
 * Adds the GPS, its menu and target components, the waypoint markers, the route drawer and the map
 * view components to the given registry.
 */
#include "game/gps/GpsClasses.h"

#include "game/gps/GPS.h"
#include "game/gps/MapView.h"
#include "game/gps/RouteDrawer.h"
#include "game/platform/Reflection.h"

namespace game {

void registerGpsClasses(vg::ClassRegistry& registry) {
  registry.add<GPS>();
  registry.add<AtivarGPS>();
  registry.add<ExemploGPS>();
  registry.add<PointEdit>();
  registry.add<RouteDrawer>();
  registry.add<GPSCam>();
  registry.add<BillBoardIcones>();
  registry.add<FloatingOrigin>();
}

}  // namespace game
