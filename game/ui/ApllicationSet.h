#pragma once
// Lifts the frame-rate cap: a target of 999 frames a second, which the window meets with its
// vertical sync off, as fast as it can draw.
#include "game/platform/Component.h"

namespace game {

class ApllicationSet : public vg::Component {
  VG_COMPONENT(ApllicationSet)
 public:
  static constexpr int kTargetFrameRate = 999;
  void awake() override;
};

}  // namespace game
