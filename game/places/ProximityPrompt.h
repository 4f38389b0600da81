#pragma once
// What the canvas prompts have in common: a flag that says whether the player is inside the
// trigger, and a canvas that follows it every frame. The trigger notifications keep the flag
// up to date even while the prompt is disabled, so a disabled prompt freezes its canvas and
// an enabled one catches up at once.
#include "game/platform/Component.h"

namespace game {

class ProximityPrompt : public vg::Component {
 public:
  static constexpr const char* kClassName = "ProximityPrompt";
  bool ToDentro = false;
  vg::ObjectRef Canvas1;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, ToDentro, Canvas1); }
  void update() override;
};

}  // namespace game
