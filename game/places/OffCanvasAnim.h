#pragma once
// A place that moves while the player on foot ("Personagem") is near: its animation plays
// while the character is inside the trigger.
#include "game/platform/Component.h"
#include "game/platform/render/Animator.h"

namespace game {

class OffCanvasAnim : public vg::Component {
  VG_COMPONENT(OffCanvasAnim)
 public:
  bool ToDentro = false;
  vg::Ref<vg::Animator> Anim;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, ToDentro, Anim); }
  void update() override;
  void onTriggerEnter(vg::Collider& other) override;
  void onTriggerExit(vg::Collider& other) override;
};

}  // namespace game
