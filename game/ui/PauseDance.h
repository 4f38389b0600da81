#pragma once
// The dance pause: the character's controls step aside for 8.5 seconds while it dances, then
// the character and its controls come back and the dances go.
#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/Sequence.h"

namespace game {

class PauseDance : public vg::Component {
  VG_COMPONENT(PauseDance)
 public:
  static constexpr float kDanceSeconds = 8.5f;
  vg::ObjectRef Empty, Personagem, Dance1, Dance2, Dance3, Dance4, JoystickMovimento, JoystickCamera, ButtonJump;
  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<PauseDance>& ops);
  void DesativaDanca();
  vg::Sequence DesativaSkin();
};

}  // namespace game
