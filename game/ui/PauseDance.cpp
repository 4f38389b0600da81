/*
 * Ends a dance through a timed sequence: Empty is shown and the controls are hidden, then after
 * kDanceSeconds the character and controls are activated and Empty and the four dances go off.
 */
#include "game/ui/PauseDance.h"

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"

namespace game {

namespace {

void setActive(std::initializer_list<vg::ObjectRef*> objects, bool on) {
  for (vg::ObjectRef* o : objects)
    if (vg::GameObject* g = o->get()) g->setActive(on);
}

}  // namespace

void PauseDance::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Empty, Personagem, Dance1, Dance2, Dance3, Dance4, JoystickMovimento, JoystickCamera, ButtonJump);
}

void PauseDance::operations(vg::Operations<PauseDance>& ops) {
  ops("DesativaDanca", &PauseDance::DesativaDanca);
  ops("DesativaSkin", &PauseDance::DesativaSkin);
}

// DesativaSkin() is a coroutine, so its sequence is handed to startSequence() to be run across the
// wait.
void PauseDance::DesativaDanca() { startSequence(DesativaSkin()); }

vg::Sequence PauseDance::DesativaSkin() {
  setActive({&Empty}, true);
  setActive({&JoystickCamera, &JoystickMovimento, &ButtonJump}, false);
  co_await vg::Wait(kDanceSeconds);
  setActive({&Personagem, &JoystickCamera, &JoystickMovimento, &ButtonJump}, true);
  setActive({&Empty, &Dance1, &Dance2, &Dance3, &Dance4}, false);
}

}  // namespace game
