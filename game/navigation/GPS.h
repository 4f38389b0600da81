#pragma once
// The GPS: finds the way over the road graph from the followed vehicle to a target, draws
// it through the route drawer, drops waypoints as they are passed, searches again when the
// vehicle turns toward a waypoint off the route, and switches off on arrival.
#include <string>
#include <vector>

#include "game/navigation/Point.h"
#include "game/navigation/RouteDrawer.h"
#include "game/navigation/RouteSearch.h"
#include "game/platform/Component.h"
#include "game/platform/nav/RouteProvider.h"
#include "game/platform/nav/WaypointBaker.h"
#include "game/platform/nav/WaypointGraph.h"

namespace game {

class GPS : public vg::Component, public vg::RoadNetwork, public vg::RouteProvider, public vg::WaypointBaker {
  VG_COMPONENT(GPS)
 public:
  float gizmoSize = 1;
  bool mostrarGizmos = true;
  float alturaAutomatica = 1;
  vg::ObjectRef DirectionalGizmo;
  vg::ObjectRef playerReal;   // the vehicle the GPS follows
  vg::ObjectRef playerIcone;  // that vehicle's map icon
  vg::RecordList<Point> points;
  float distanciadestino = 20;
  vg::ObjectRef origemT;
  vg::ObjectRef destinoT;
  // The run-time graph, built from `points` at scene start, index for index.
  vg::WaypointGraph pontos;
  // The current route as waypoint indices: [0] is the one the vehicle heads for, the last
  // the one nearest the destination.
  std::vector<int> rota;
  vg::Ref<RouteDrawer> routeDrawer;
  float tempo = 0;
  float limiteTempo = 0.1f;
  bool gpsAtivado = false;
  float distanciadestinosqr = 0;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<GPS>& ops);
  void awake() override;
  void update() override;

  void LigarGPS(vg::GameObject* origin, vg::GameObject* destination);
  int FindNearestPoint(vg::Vec3 position) const { return nearestWaypoint(pontos, position); }
  void FindRoute(int start, int destination);
  int CalcularDistancia(int a, int b) const {
    return squaredDistanceCost(pontos.positions[static_cast<std::size_t>(a)], pontos.positions[static_cast<std::size_t>(b)]);
  }
  void MostrarRota();
  vg::Vec3 waypointPosition(int i) const { return pontos.positions[static_cast<std::size_t>(i)]; }

  const vg::WaypointGraph* roadGraph() const override { return built_ ? &pontos : nullptr; }
  std::vector<vg::Vec3> currentRoute() const override { return gpsAtivado ? routePositions() : std::vector<vg::Vec3>{}; }
  std::vector<vg::WaypointRecord> bakeFromMarkers() const override;

 private:
  std::vector<vg::Vec3> routePositions() const;
  RouteSearch search_;
  bool built_ = false;
};

}  // namespace game
