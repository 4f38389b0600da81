/*
 * Each of the four buttons is bound at start to a method that calls turn with its own axis and
 * sign. The same methods are also offered by name through operations.
 */
#include "game/ui/RegCamera.h"

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"
#include "game/platform/Time.h"
#include "game/platform/ui/BindClick.h"

namespace game {

void RegCamera::fields(vg::FieldVisitor& v) {
  v.field("Camera", Camera);
  // The field's name has accents that the member's name lacks, so the two are paired by hand.
  v.field("VelocidadeRotação", VelocidadeRotacao);
  VG_FIELDS(v, Up, Down, Right, Left);
}

void RegCamera::operations(vg::Operations<RegCamera>& ops) {
  ops("BancoRotateUP", &RegCamera::BancoRotateUP);
  ops("BancoRotateDN", &RegCamera::BancoRotateDN);
  ops("BancoRotateRG", &RegCamera::BancoRotateRG);
  ops("BancoRotateLF", &RegCamera::BancoRotateLF);
}

void RegCamera::start() {
  vg::bindClick(Up, *this, &RegCamera::BancoRotateUP);
  vg::bindClick(Down, *this, &RegCamera::BancoRotateDN);
  vg::bindClick(Right, *this, &RegCamera::BancoRotateRG);
  vg::bindClick(Left, *this, &RegCamera::BancoRotateLF);
}

void RegCamera::turn(vg::Vec3 localAxis, float sign) {
  vg::GameObject* cam = Camera.get();
  if (!cam) return;
  // About the camera's own axis: the turn goes after its rotation.
  vg::Transform& t = cam->transform();
  // The step follows the length of the frame: at 150 degrees a second, a frame of 0.02 seconds
  // turns 3 degrees.
  t.setLocalRotation(t.localRotation() * vg::Quat::axisAngle(localAxis, sign * VelocidadeRotacao * time().deltaTime));
}

}  // namespace game
