#pragma once
#include <vector>

#include "game/platform/Component.h"

namespace game {

// Pulls its set of objects back toward the world origin once its own object is further
// than `threshold` from it on the ground plane.
class FloatingOrigin : public vg::Component {
  VG_COMPONENT(FloatingOrigin)
 public:
  std::vector<vg::ObjectRef> objects;
  float threshold = 5;
  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, objects, threshold); }
  void fixedUpdate() override;
};

}  // namespace game
