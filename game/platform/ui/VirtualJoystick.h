#pragma once
// An on-screen joystick of the on-screen input package: while a finger holds it, the
// stick's offset from its centre drives two named axes; let go, it springs back and the
// axes are the keyboard's again.
#include <cmath>
#include <string>

#include "game/platform/Component.h"
#include "game/platform/Input.h"

namespace vg {

class VirtualJoystick : public Component {
  VG_COMPONENT(VirtualJoystick)
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  void fields(FieldVisitor& v) override { VG_FIELDS(v, horizontalAxis, verticalAxis); }

  // The stick pushed by `offset` (+x right, +y up; 1 is the rim), kept within the rim.
  void hold(Vec2 offset) {
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    stick_ = length > 1 ? Vec2{offset.x / length, offset.y / length} : offset;
    input().setAxisOverride(horizontalAxis, stick_.x);
    input().setAxisOverride(verticalAxis, stick_.y);
  }
  void release() { hold({0, 0}); }
  Vec2 stick() const { return stick_; }
  void onDisable() override { release(); }

 private:
  Vec2 stick_{};
};

}  // namespace vg
