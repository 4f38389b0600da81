/*
 * Orbits the camera around a vehicle. start places it behind and above, follow does so again for
 * another car, and update turns and rescales the offset, keeping cameraPosition for the next
 * frame.
 */
#include "game/ui/CamConfig.h"

#include "game/platform/GameObject.h"
#include "game/platform/Input.h"
#include "game/platform/Reflection.h"

namespace game {

void CamConfig::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, vehicle, cameraPosition, minCameraRadius, maxCameraRadius, rotationSpeed, zoomSpeed);
}

void CamConfig::start() {
  if (const vg::GameObject* car = vehicle.get()) cameraPosition = car->transform().position() + vg::Vec3{0, 10, -20};
}

void CamConfig::follow(vg::GameObject& car) {
  if (vehicle.get() == &car) return;
  vehicle = vg::ObjectRef(&car);
  start();
}

void CamConfig::update() {
  const vg::GameObject* car = vehicle.get();
  if (!car) return;
  const vg::Vec3 centre = car->transform().position();
  const float h = input().axis("Horizontal"), v = input().axis("Vertical");
  const vg::Vec3 offset = cameraPosition - centre;
  // A positive vertical axis brings the camera closer. The clamp also pulls it after a car that
  // has driven beyond maxCameraRadius.
  const float radius = vg::clamp(offset.length() - v * zoomSpeed, minCameraRadius, maxCameraRadius);
  // Turning about the y axis keeps the camera's elevation angle.
  const vg::Vec3 direction = vg::Quat::axisAngle({0, 1, 0}, h * rotationSpeed) * (offset.length() > 0.00001f ? offset.normalized() : vg::Vec3{});
  cameraPosition = direction * radius + centre;
  transform().setPosition(cameraPosition);
  // With no distance there is no direction to look in, so the old rotation stays.
  if (const vg::Vec3 look = centre - cameraPosition; look.length() > 0.00001f) transform().setRotation(vg::Quat::lookRotation(look));
}

}  // namespace game
