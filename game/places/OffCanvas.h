#pragma once
// A vehicle prompt: while the driven car ("Player") is inside the trigger, its canvas shows.
#include "game/platform/Component.h"

namespace game {

class OffCanvas : public vg::Component {
  VG_COMPONENT(OffCanvas)
 public:
  bool ToDentro = false;
  vg::ObjectRef Canvas1;

  void fields(vg::FieldVisitor& v) override {
    v.field("ToDentro", ToDentro);
    v.field("Canvas1", Canvas1, vg::Need::Required);
  }
  void update() override;
  void onTriggerEnter(vg::Collider& other) override;
  void onTriggerExit(vg::Collider& other) override;
};

}  // namespace game
