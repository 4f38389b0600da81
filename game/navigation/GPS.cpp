/*
 * Keeps a route as waypoint indices and follows it frame by frame. awake builds the graph from the
 * baked points; LigarGPS stores both ends, searches between the waypoints nearest to them and
 * switches following on. From then on update redraws the vehicle line each frame and, at
 * intervals, either searches again or drops the waypoint just passed. The indices in `rota` refer
 * to `pontos`, so the graph must not be reordered while a route is held.
 */
#include "game/navigation/GPS.h"

#include <cmath>

#include "game/navigation/GpsBaking.h"
#include "game/navigation/RouteDrawer.h"
#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Time.h"
#include "game/platform/World.h"

namespace game {
namespace {

float squaredDistance(vg::Vec3 a, vg::Vec3 b) {
  const vg::Vec3 d = a - b;
  return d.dot(d);
}

}  // namespace

void GPS::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, gizmoSize, mostrarGizmos, alturaAutomatica);
  v.field("DirectionalGizmo", DirectionalGizmo, vg::Optional);
  VG_FIELDS(v, playerReal, playerIcone, points, distanciadestino);
  v.field("origemT", origemT, vg::Optional);
  v.field("destinoT", destinoT, vg::Optional);
  VG_FIELDS(v, tempo, limiteTempo, gpsAtivado);
}

void GPS::operations(vg::Operations<GPS>& ops) { ops("MostrarRota", &GPS::MostrarRota); }

void GPS::awake() {
  routeDrawer = vg::Ref<RouteDrawer>(gameObject().getComponent<RouteDrawer>());
  mostrarGizmos = false;
  // Squared once so that update can compare squared distances without a root: 20 becomes 400.
  distanciadestinosqr = distanciadestino * distanciadestino;
  rota.clear();
  pontos.clear();
  std::vector<int> links;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& p = points[i];
    links.clear();
    for (int n : p.neighbours) {
      if (n >= 0 && static_cast<std::size_t>(n) < points.size()) {
        links.push_back(n);
        continue;
      }
      // A broken link would index outside the graph: the scene must be baked again.
      log().error(gameObject().path() + ": GPS waypoint " + std::to_string(i) + " links to " + std::to_string(n) +
                  ", which is not a waypoint; the link is left out");
    }
    // A point is added even when some of its links were dropped, so graph index i still means
    // points[i].
    pontos.addWaypoint(p.position, p.weight, links);
  }
  if (pontos.empty()) log().error(gameObject().path() + ": the GPS has no waypoints; routes cannot be found");
  built_ = true;
}

void GPS::LigarGPS(vg::GameObject* origin, vg::GameObject* destination) {
  if (!origin || !destination) {
    log().error(gameObject().path() + ": GPS.LigarGPS needs an origin and a destination");
    return;
  }
  origemT = vg::ObjectRef(origin);
  destinoT = vg::ObjectRef(destination);
  // With an empty graph both indices are -1, which the search refuses.
  FindRoute(FindNearestPoint(origin->transform().position()), FindNearestPoint(destination->transform().position()));
  gpsAtivado = true;
  if (routeDrawer) routeDrawer->AtivarLinhas();
}

void GPS::FindRoute(int start, int destination) {
  // A failed search leaves both `rota` and the drawn line as they were.
  if (search_.find(pontos, start, destination, rota)) MostrarRota();
}

std::vector<vg::WaypointRecord> GPS::bakeFromMarkers() const { return bakeWaypoints(gameObject()); }

std::vector<vg::Vec3> GPS::routePositions() const {
  std::vector<vg::Vec3> out;
  out.reserve(rota.size());
  for (int i : rota) out.push_back(waypointPosition(i));
  return out;
}

void GPS::MostrarRota() {
  if (!routeDrawer) return;
  // One waypoint makes no line, so an empty list is sent to clear the one drawn before.
  routeDrawer->DesenharRota(rota.size() < 2 ? std::vector<vg::Vec3>{} : routePositions());
}

void GPS::update() {
  vg::GameObject* real = playerReal.get();
  vg::GameObject* icon = playerIcone.get();
  if (real && icon) {
    icon->transform().setPosition(real->transform().position() - transform().position());
    icon->transform().setRotation(vg::Quat::lookRotation(real->transform().forward()));
  }
  if (!gpsAtivado || rota.empty()) return;
  vg::GameObject* origin = origemT.get();
  vg::GameObject* destination = destinoT.get();
  if (!origin || !destination) return;  // the followed object is gone: nothing to follow
  const vg::Vec3 from = origin->transform().position();
  if (routeDrawer) routeDrawer->LinhaPlayer(from, waypointPosition(rota[0]));
  tempo += time().deltaTime;

  // Only the last waypoint is left, so nothing more is searched or dropped. Arrival is measured to
  // the destination itself, not to that waypoint: at the default 20, being 19 away gives 361 < 400
  // and switches the GPS off.
  if (rota.size() < 2) {
    if (squaredDistance(from, destination->transform().position()) < distanciadestinosqr) {
      gpsAtivado = false;
      if (routeDrawer) routeDrawer->DesativarLinhas();
    }
    return;
  }
  // The vehicle line above moves every frame; the costlier work below waits for limiteTempo.
  if (tempo < limiteTempo) return;
  tempo = 0;

  const vg::Vec3 iconPosition = icon ? icon->transform().position() : from;
  const vg::Vec3 heading = icon ? icon->transform().forward() : origin->transform().forward();
  const int nearest = FindNearestPoint(from);
  const vg::Vec3 toNearest = waypointPosition(nearest) - iconPosition;
  const float length = toNearest.length();
  // Standing on the waypoint gives a zero direction instead of a division by zero; its dot product
  // is 0, so no new search starts.
  const vg::Vec3 dir = length > 1e-5f ? toNearest * (1.0f / length) : vg::Vec3{};
  // A dot product above 0.5 means within 60 degrees of the heading, so a nearest waypoint behind
  // the vehicle does not trigger a new search.
  if (dir.dot(heading) > 0.5f && nearest != rota[0]) {
    FindRoute(nearest, FindNearestPoint(destination->transform().position()));
    return;
  }
  const vg::Vec3 next = waypointPosition(rota[1]);
  // The first waypoint counts as passed once the icon is closer to the second than the first is.
  // With them at x = 0 and x = 10, that is from just beyond 0 on: at x = 1, 81 < 100. The size
  // check above ensures that one waypoint remains after the erase.
  if (squaredDistance(iconPosition, next) < squaredDistance(next, waypointPosition(rota[0]))) {
    rota.erase(rota.begin());
    if (routeDrawer) routeDrawer->DesenharRota(routePositions());
  }
}

}  // namespace game
