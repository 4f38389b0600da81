#pragma once
// The GPS: finds the way over the road graph from the followed vehicle to a target, draws
// it through the route drawer, drops waypoints as they are passed, searches again when the
// vehicle turns toward a waypoint off the route, and switches off on arrival.
#include <string>
#include <vector>

#include "game/gps/Point.h"
#include "game/gps/RouteDrawer.h"
#include "game/gps/RouteSearch.h"
#include "game/platform/Component.h"
#include "game/platform/nav/WaypointGraph.h"

namespace game {

class GPS : public vg::Component, public vg::RoadNetwork {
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

 private:
  std::vector<vg::Vec3> routePositions() const;
  RouteSearch search_;
  bool built_ = false;
};

// The GPS menu's buttons route from `player` (the driven vehicle) to their destination.
class AtivarGPS : public vg::Component {
  VG_COMPONENT(AtivarGPS)
 public:
  vg::ObjectRef player;
  vg::Ref<GPS> gps;
  void fields(vg::FieldVisitor& v) override {
    v.field("player", player, vg::Need::Required);
    v.field("gps", gps, vg::Need::Required);
  }
  static void operations(vg::Operations<AtivarGPS>& ops);
  void LigarGPS(vg::GameObject* destination);
  // From a scene binding: the destination by its path.
  void LigarGPSPara(const std::string& destinationPath);
};

// A GPS target: each time it is switched on it routes the GPS to its destination two
// seconds later (the wait runs on if it is switched off meanwhile).
class ExemploGPS : public vg::Component {
  VG_COMPONENT(ExemploGPS)
 public:
  vg::ObjectRef origem;
  vg::ObjectRef destino;
  vg::Ref<GPS> gps;
  static constexpr float kDelay = 2;
  void fields(vg::FieldVisitor& v) override {
    v.field("origem", origem, vg::Need::Required);
    v.field("destino", destino, vg::Need::Required);
    v.field("gps", gps, vg::Need::Required);
  }
  static void operations(vg::Operations<ExemploGPS>& ops);
  void onEnable() override;
  void LoadGPS();
};

// The authoring marker of one waypoint: a child of the GPS object. `index` must equal the
// marker's place among those children; the baking tool checks it.
class PointEdit : public vg::Component {
  VG_COMPONENT(PointEdit)
 public:
  vg::ObjectRef origin;
  std::vector<vg::ObjectRef> neighbours;
  vg::Vec3 position;
  int weight = 0;
  int index = 0;
  void fields(vg::FieldVisitor& v) override {
    v.field("origin", origin);
    v.field("neighbours", neighbours);
    v.field("position", position);
    v.field("weight", weight);
    v.field("index", index);
  }
};

}  // namespace game
