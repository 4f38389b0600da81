#pragma once
// The two GPS lines lying flat on the map: the route through its waypoints, and the short
// line from the vehicle to the next waypoint. Both are made when the scene starts.
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/render/LineRenderer.h"

namespace game {

class RouteDrawer : public vg::Component {
  VG_COMPONENT(RouteDrawer)
 public:
  static constexpr int kMapLayer = 18;  // the layer the map cameras draw

  vg::Ref<vg::Material> materialLinha;
  float larguraLinha = 2;
  vg::WidthCurve curva;
  vg::Ref<vg::LineRenderer> line;   // the route line
  vg::Ref<vg::LineRenderer> line2;  // the vehicle line: always two points

  void fields(vg::FieldVisitor& v) override {
    v.field("materialLinha", materialLinha, vg::Optional);
    v.field("larguraLinha", larguraLinha);
  }
  // Made in the creation step so that the GPS can draw from its first call on.
  void awake() override { Init(); }

  void Init();
  void DesenharRota(const std::vector<vg::Vec3>& positions);
  void LinhaPlayer(vg::Vec3 vehicle, vg::Vec3 waypoint);
  void AtivarLinhas();
  void DesativarLinhas();

 private:
  vg::LineRenderer& makeLine(const char* name);
};

}  // namespace game
