/*
 * Makes two line renderers once, then only feeds them points and switches them on or off. Points
 * may be set while the lines are hidden, since DesenharRota and LinhaPlayer leave visibility to
 * AtivarLinhas and DesativarLinhas. Calls made before Init do nothing.
 */
#include "game/navigation/RouteDrawer.h"

#include "game/platform/GameObject.h"
#include "game/platform/World.h"

namespace game {

vg::LineRenderer& RouteDrawer::makeLine(const char* name) {
  vg::GameObject& o = world().createObject(gameObject().name() + name);
  o.setLayer(kMapLayer);
  // Turned so that the object's own z axis is vertical: a line aligned to it lies flat.
  o.transform().setRotation(vg::Quat::euler({90, 0, 0}));
  auto& l = o.addComponent<vg::LineRenderer>();
  // Init must have filled `curva` by now, as the width is taken from it here.
  l.widthCurve = curva;
  l.material = materialLinha;
  l.cornerVertices = 4;
  l.endCapVertices = 4;
  l.alignment = vg::LineAlignment::TransformZ;
  l.castShadows = false;
  l.receiveShadows = false;
  l.setEnabled(false);  // drawn from the GPS's first target on (AtivarLinhas)
  return l;
}

void RouteDrawer::Init() {
  if (line && line2) return;
  // Equal widths at both ends, 0 and 1, keep the line equally wide all along.
  curva.keys = {{0, larguraLinha}, {1, larguraLinha}};
  line = vg::Ref<vg::LineRenderer>(&makeLine("_Rota"));
  line2 = vg::Ref<vg::LineRenderer>(&makeLine("_Veiculo"));
  // LinhaPlayer writes positions 0 and 1, so both must exist first.
  line2->setPositionCount(2);
}

void RouteDrawer::DesenharRota(const std::vector<vg::Vec3>& positions) {
  if (line) line->points = positions;
}

void RouteDrawer::LinhaPlayer(vg::Vec3 vehicle, vg::Vec3 waypoint) {
  if (!line2) return;
  line2->setPosition(0, vehicle);
  line2->setPosition(1, waypoint);
}

void RouteDrawer::AtivarLinhas() {
  if (line) line->setEnabled(true);
  if (line2) line2->setEnabled(true);
}

void RouteDrawer::DesativarLinhas() {
  if (line) line->setEnabled(false);
  if (line2) line2->setEnabled(false);
}

}  // namespace game
