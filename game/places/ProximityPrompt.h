#pragma once
// What the canvas prompts have in common: a flag that says whether the player is inside the
// trigger, and a canvas that follows it every frame. The trigger notifications keep the flag
// up to date even while the prompt is disabled, so a disabled prompt freezes its canvas and
// an enabled one catches up at once. Switching a prompt off forgets who was inside: whoever
// leaves unseen meanwhile (a player who gets into a vehicle is hidden, and a hidden collider
// leaves without a word) must not bring the canvas back when the prompt is switched on again;
// whoever still stands there is found again on the next physics step.
#include "game/platform/Component.h"

namespace game {

class ProximityPrompt : public vg::Component {
 public:
  static constexpr const char* kClassName = "ProximityPrompt";
  bool ToDentro = false;
  vg::ObjectRef Canvas1;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, ToDentro, Canvas1); }
  void update() override;
  void onDisable() override { ToDentro = false; }

 protected:
  // A contact that goes on while the prompt is on: the one it forgot on being switched off.
  void stillInside() {
    if (enabled()) ToDentro = true;
  }
};

}  // namespace game
