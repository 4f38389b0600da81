#pragma once
// A muddy stretch: the player's car that drives in comes out with dirty wheels, until the
// next start of the car puts the clean texture back.
#include <string>

#include "game/platform/Component.h"
#include "game/platform/render/Rendering.h"

namespace game {

class Vehicle_Wheel : public vg::Component {
  VG_COMPONENT(Vehicle_Wheel)
 public:
  std::string RodaSuja;
  vg::Ref<vg::Material> Roda;
  bool ToDentro = false;

  void fields(vg::FieldVisitor& v) override {
    v.field("RodaSuja", RodaSuja, vg::kFlatTextures);
    VG_FIELDS(v, Roda, ToDentro);
  }
  void onTriggerEnter(vg::Collider& other) override;
};

}  // namespace game
