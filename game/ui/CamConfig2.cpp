/*
 * Turns touches into a wanted yaw, height and distance, then places the camera behind the car from
 * them. update() measures the car's speed and applies the drag or pinch; lateUpdate() reads the
 * results and eases the camera's real position towards them, so input and motion meet only in
 * those fields. Without a car both do nothing.
 */
#include "game/ui/CamConfig2.h"

#include <cmath>

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"
#include "game/platform/Time.h"

namespace game {

namespace {

// The yaw of a direction on the ground, degrees (0 along +z, 90 along +x).
float yawOf(vg::Vec3 d) { return std::atan2(d.x, d.z) * 57.2957795f; }

// a eased towards b along the shorter way round the circle.
float lerpAngle(float a, float b, float t) {
  // fmod leaves a difference within one turn, and the two corrections bring it to -180..180: from
  // 350 to 10 gives -340, then +20. The result itself isn't wrapped.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return a + d * vg::clamp(t, 0, 1);
}

}  // namespace

void CamConfig2::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, car, distance, minDistance, height, rotationDamping, heightDamping, localVelocity, InputX, NovaYRot,
            RotPermitida, ZoomPermitido, DedoAtual);
}

void CamConfig2::follow(vg::GameObject& target) {
  // Following the same car again must keep the easing and the speed sample; a new car clears both,
  // or the jump between two cars would count as speed.
  if (car.get() == &target) return;
  car = vg::ObjectRef(&target);
  seenCar_ = false;
  placed_ = false;
}

void CamConfig2::update() {
  const vg::GameObject* target = car.get();
  if (!target) return;
  const float dt = time().deltaTime;
  const vg::Vec3 p = target->transform().position();
  if (seenCar_ && dt > 0) localVelocity = (p - lastCarPosition_).dot(target->transform().forward()) / dt;
  lastCarPosition_ = p;
  seenCar_ = true;

  const std::vector<vg::Touch>& touches = input().touches();
  if (touches.empty() || touches.size() > 2) return;
  drag_.read(touches);
  RotPermitida = drag_.rotating;
  ZoomPermitido = drag_.pinching;
  DedoAtual = drag_.finger;
  if (ZoomPermitido && touches.size() == 2) {
    const vg::Vec2 a = touches[0].position, b = touches[1].position;
    const vg::Vec2 a0 = a - touches[0].deltaPosition, b0 = b - touches[1].deltaPosition;
    const auto len = [](vg::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); };
    // Fingers going from 200 to 300 units apart change the distance by -100 * 0.007, so 6.4
    // becomes 5.7.
    distance = vg::clamp(distance + (len(a0 - b0) - len(a - b)) * 0.007f, minDistance, 20);
  } else if (const std::optional<vg::Vec2> d = drag_.dragDelta(touches)) {
    InputX = d->x;
    height = vg::clamp(height + dt * (d->y / -3), -1, 15);
    NovaYRot += d->x * 2.5f * dt;
  }
}

void CamConfig2::lateUpdate() {
  const vg::GameObject* target = car.get();
  if (!target) return;
  const float dt = time().deltaTime;
  const vg::Vec3 carPos = target->transform().position();
  vg::Vec3 eye = transform().position();
  const vg::Vec3 fromCar = eye - carPos;
  // The camera's yaw is where it looks: from the camera to the car.
  const float currentYaw = fromCar.x * fromCar.x + fromCar.z * fromCar.z > 1e-6f ? yawOf(vg::Vec3{0, 0, 0} - fromCar) : NovaYRot;
  // Shown for the first time, it starts where it follows instead of swooping in from afar.
  const float ease = placed_ ? 1.0f : 0.0f;
  placed_ = true;
  // A factor of 1 makes the first placement jump to the wanted yaw; lerpAngle clamps the factor,
  // so a long frame can't overshoot.
  const float yaw = lerpAngle(currentYaw, NovaYRot, ease ? rotationDamping * dt : 1);
  const float y = vg::lerp(eye.y, carPos.y + height, ease ? vg::clamp(heightDamping * dt, 0, 1) : 1);
  const vg::Vec3 back = vg::Quat::axisAngle({0, 1, 0}, yaw) * vg::Vec3{0, 0, -distance};
  eye = {carPos.x + back.x, y, carPos.z + back.z};
  transform().setPosition(eye);
  if (const vg::Vec3 look = carPos - eye; look.length() > 1e-5f) transform().setRotation(vg::Quat::lookRotation(look));
}

}  // namespace game
