#pragma once
// Four buttons that turn a camera a step at each press: up and down about its own vertical
// axis, right and left about its own horizontal one (one frame's turn at 150 degrees a second).
#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class RegCamera : public vg::Component {
  VG_COMPONENT(RegCamera)
 public:
  vg::ObjectRef Camera;
  float VelocidadeRotacao = 150;  // degrees per second
  vg::Ref<vg::Button> Up, Down, Right, Left;
  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<RegCamera>& ops);
  void start() override;
  void BancoRotateUP() { turn({0, 1, 0}, 1); }
  void BancoRotateDN() { turn({0, 1, 0}, -1); }
  void BancoRotateRG() { turn({1, 0, 0}, 1); }
  void BancoRotateLF() { turn({1, 0, 0}, -1); }

 private:
  void turn(vg::Vec3 localAxis, float sign);
};

}  // namespace game
