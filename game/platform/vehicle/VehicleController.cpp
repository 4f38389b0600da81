#include "game/platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/platform/GameObject.h"
#include "game/platform/Input.h"
#include "game/platform/Physics.h"
#include "game/platform/Time.h"
#include "game/platform/World.h"

namespace vg {
namespace {
constexpr float kKmhPerMs = 3.6f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// A knock below this speed does no harm; one this much faster wrecks the car.
constexpr float kHarmlessKmh = 5;
constexpr float kWreckingKmh = 150;
}  // namespace

void VehicleController::fields(FieldVisitor& v) {
  VG_FIELDS(v, maxSpeed, maxReverseSpeed, acceleration, brakeDeceleration, drag, maxSteerAngle, wheelBase,
               usePlayerInput, fuelCapacity, fuelLevel, consumeFuel, fuelPerKm, engineRunning, damage, takesDamage);
}

void VehicleController::operations(Operations<VehicleController>& ops) {
  ops("Repair", &VehicleController::repair);
  ops("SetEngine", &VehicleController::setEngine);
  ops("Stop", &VehicleController::stop);
}

float VehicleController::speed() const { return std::fabs(velocity_) * kKmhPerMs; }

void VehicleController::driveThrough(std::vector<Vec3> points, float cruiseKmh, float arriveRadius) {
  route_ = std::move(points);
  cruise_ = cruiseKmh;
  arriveRadius_ = arriveRadius;
  arrived_ = route_.empty();
}

void VehicleController::steerAutopilot(float dt) {
  (void)dt;
  Transform& t = transform();
  const Vec3 here = t.position();
  Vec3 to = route_.front() - here;
  to.y = 0;
  const float distance = to.length();
  const bool last = route_.size() == 1;
  if (distance < arriveRadius_) {
    route_.erase(route_.begin());
    if (route_.empty()) {
      arrived_ = true;
      throttleInput = 0;
      steerInput = 0;
      brakeInput = 1;
      return;
    }
    steerAutopilot(dt);
    return;
  }
  // Steer toward the point: the signed angle between forward and the direction to it.
  Vec3 fwd = t.forward();
  fwd.y = 0;
  fwd = fwd.normalized();
  const Vec3 dir = to.normalized();
  const float sin = fwd.cross(dir).y;  // > 0: the point is to the right (a turn about +Y)
  const float cos = fwd.dot(dir);
  const float angle = std::atan2(sin, cos) / kDegToRad;
  steerInput = clamp(angle / std::max(maxSteerAngle, 1.0f), -1, 1);
  // Slow down for the last point so the car stops on it, and in sharp turns.
  const float v = speed();
  float wanted = cruise_;
  if (last) wanted = std::min(wanted, std::max(4.0f, distance * 3.0f));
  if (std::fabs(angle) > 60) wanted = std::min(wanted, 15.0f);
  throttleInput = v < wanted ? 1.0f : 0.0f;
  brakeInput = v > wanted + 5 ? 1.0f : 0.0f;
}

void VehicleController::fixedUpdate() {
  const float dt = time().deltaTime;
  if (!route_.empty()) steerAutopilot(dt);

  float throttle = throttleInput;
  float brake = brakeInput;
  float steer = steerInput;
  if (usePlayerInput && route_.empty()) {
    const float vertical = input().axis("Vertical");
    if (vertical > 0) throttle = std::max(throttle, vertical);
    if (vertical < 0) {
      // Down brakes a moving car and reverses a stopped one.
      if (velocity_ > 0.5f) brake = std::max(brake, -vertical);
      else throttle = std::min(throttle, vertical);
    }
    const float horizontal = input().axis("Horizontal");
    if (horizontal != 0) steer = horizontal;
  }
  throttle = clamp(throttle, -1, 1);
  brake = clamp(brake, 0, 1);
  steer = clamp(steer, -1, 1);

  const bool canDrive = engineRunning && fuelLevel > 0 && damage < 1;
  if (!canDrive) throttle = 0;

  float accel = throttle * acceleration * (1.0f - 0.5f * damage) - drag * velocity_;
  if (brake > 0 && velocity_ != 0) {
    const float stopBy = brake * brakeDeceleration * dt;
    velocity_ = std::fabs(velocity_) <= stopBy ? 0.0f : velocity_ - std::copysign(stopBy, velocity_);
  }
  velocity_ += accel * dt;
  if (throttle == 0 && brake == 0 && std::fabs(velocity_) < 0.05f) velocity_ = 0;
  velocity_ = clamp(velocity_, -maxReverseSpeed / kKmhPerMs, maxSpeed / kKmhPerMs);

  // Bicycle model: the heading turns with speed over the wheel base.
  Transform& t = transform();
  const Vec3 fromPosition = t.position();
  const Quat fromRotation = t.rotation();
  Rigidbody* body = body_.on(&gameObject());
  // A car that starts inside a wall may drive out of it; it is not held there.
  const bool wasBlocked = body && world().triggers().bodyBlocked(*body);
  const float steerRad = steer * maxSteerAngle * kDegToRad;
  const float yawRate = velocity_ / wheelBase * std::tan(steerRad);  // rad/s, + turns right
  if (yawRate != 0) t.setRotation(Quat::axisAngle({0, 1, 0}, yawRate * dt / kDegToRad) * t.rotation());
  Vec3 fwd = t.forward();
  fwd.y = 0;
  const float moved = velocity_ * dt;
  t.setPosition(t.position() + fwd.normalized() * moved);
  if (body && !wasBlocked && world().triggers().bodyBlocked(*body)) {
    // Into something solid: the car stops where it was and takes the knock.
    t.setPosition(fromPosition);
    t.setRotation(fromRotation);
    if (takesDamage) damage = std::min(1.0f, damage + std::max(0.0f, speed() - kHarmlessKmh) / kWreckingKmh);
    velocity_ = 0;
    return;
  }

  if (consumeFuel && moved != 0) {
    const float rate = fuelPerKm * (throttle != 0 ? 1.0f : 0.5f);
    fuelLevel = std::max(0.0f, fuelLevel - std::fabs(moved) / 1000.0f * rate);
  }
}

}  // namespace vg
