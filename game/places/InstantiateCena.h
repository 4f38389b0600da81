#pragma once
// Puts one copy of a template object in the middle of the city when the scene starts: at the
// world origin, twice its size, painted opaque blue.
#include "game/platform/Component.h"

namespace game {

class InstantiateCena : public vg::Component {
  VG_COMPONENT(InstantiateCena)
 public:
  vg::ObjectRef objetoPrefab;
  void fields(vg::FieldVisitor& v) override { v.field("objetoPrefab", objetoPrefab); }
  void start() override;

  static constexpr vg::Vec3 kScale{2, 2, 2};
  static constexpr vg::Color kBlue{0, 0, 1, 1};
};

}  // namespace game
