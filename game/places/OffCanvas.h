#pragma once
// A vehicle prompt: while the driven car ("Player") is inside the trigger, its canvas shows.
#include "game/places/ProximityPrompt.h"

namespace game {

class OffCanvas : public ProximityPrompt {
  VG_COMPONENT(OffCanvas)
 public:
  void onTriggerEnter(vg::Collider& other) override;
  void onTriggerStay(vg::Collider& other) override;
  void onTriggerExit(vg::Collider& other) override;
};

}  // namespace game
