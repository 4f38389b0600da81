/*
 * Sets the camera's local depth from the throttle, then its local yaw from either the steering or
 * a finger. Both ways write the same RotY, so switching AutoRotation carries on from the current
 * angle. In finger mode a drag resets the idle timer, and once TimeToBack has passed the yaw eases
 * to zero until the next drag.
 */
#include "game/ui/CameraInt.h"

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"
#include "game/platform/Time.h"
#include "game/platform/audio/AudioDistortionFilter.h"
#include "game/platform/audio/AudioLowPassFilter.h"

namespace game {

void CameraInt::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, AutoRotation);
  v.field("AudioCam", AudioCam, vg::Optional);
  v.field("Truck", Truck, vg::Optional);
  VG_FIELDS(v, RotY, InputX);
  v.field("WheelRotAux", WheelRotAux, vg::Optional);
  v.field("Controller", Controller, vg::Optional);
  VG_FIELDS(v, TimeToBack, CurrentTime, CanRot, Back, CurrentFinger, QuantidadeZ, PosZInicial);
}

void CameraInt::operations(vg::Operations<CameraInt>& ops) {
  ops("AtivaRot", &CameraInt::AtivaRot);
  ops("DesativaRot", &CameraInt::DesativaRot);
}

void CameraInt::start() { PosZInicial = transform().localPosition().z; }

void CameraInt::update() {
  const float dt = time().deltaTime;
  vg::Vec3 local = transform().localPosition();
  const float throttle = Controller ? vg::clamp(Controller->throttleInput, 0, 1) : 0;
  // Measured from the depth start() stored, not from the last frame, so the offset can't add up:
  // half throttle with the default 0.2 gives 0.1.
  local.z = PosZInicial - throttle * QuantidadeZ;
  transform().setLocalPosition(local);

  if (AutoRotation) {
    const float steer = WheelRotAux ? WheelRotAux->steerInput * WheelRotAux->maxSteerAngle : 0;
    // The yaw aims at twice the steering angle: 15 degrees of steering asks for 30.
    RotY = vg::lerp(RotY, steer / 30 * 60, vg::clamp(2 * dt, 0, 1));
  } else {
    if (vg::GameObject* cab = Truck.get()) {
      // This branch runs every frame, so each filter is looked up before it is added.
      if (!cab->getComponent<vg::AudioLowPassFilter>()) {
        auto& f = cab->addComponent<vg::AudioLowPassFilter>();
        f.cutoffFrequency = 2500;
        f.lowpassResonanceQ = 1;
      }
      if (!cab->getComponent<vg::AudioDistortionFilter>()) cab->addComponent<vg::AudioDistortionFilter>().distortionLevel = 0.1f;
    }
    const std::vector<vg::Touch>& touches = input().touches();
    if (!touches.empty() && touches.size() <= 2) drag_.read(touches);
    else if (touches.empty()) drag_.rotating = false;
    CanRot = drag_.rotating;
    CurrentFinger = drag_.finger;
    if (CanRot) {
      const std::optional<vg::Vec2> d = drag_.dragDelta(touches);
      InputX = d ? d->x : 0;
      RotY = vg::clamp(RotY + InputX * 1.7f * dt, -35, 50);
      CurrentTime = 0;
      Back = false;
    } else {
      if (!Back) {
        CurrentTime += dt;
        if (CurrentTime >= TimeToBack) {
          Back = true;
          CurrentTime = 0;
        }
      }
      // Each frame takes off a share dt of what is left: at 0.02 s, 50 becomes 49.
      if (Back) RotY = vg::lerp(RotY, 0, vg::clamp(dt, 0, 1));
    }
  }
  const vg::Vec3 e = transform().localEulerAngles();
  transform().setLocalEulerAngles({e.x, RotY, e.z});
}

}  // namespace game
