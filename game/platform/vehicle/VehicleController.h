#pragma once
// The car kit's vehicle controller: a kinematic car on the ground plane with throttle,
// brake and steering, drag and a top speed, a fuel tank, engine off, damage and repair. A
// car with a rigid body stops at still solid colliders and takes damage by its speed.
// The driven car reads the player's axes ("Vertical", "Horizontal": keyboard W/S/A/D or
// the on-screen keys of the same names); scripts and autopilots set the inputs directly.
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/ComponentLookup.h"
#include "game/platform/Math.h"

namespace vg {

class Rigidbody;

class VehicleController : public Component {
  VG_COMPONENT(VehicleController)
 public:
  // Driving model (scene settings).
  float maxSpeed = 140;          // km/h
  float maxReverseSpeed = 25;    // km/h
  float acceleration = 4.5f;     // m/s² at full throttle
  float brakeDeceleration = 9;   // m/s² at full brake
  float drag = 0.08f;            // 1/s: speed lost per second, proportional to speed
  float maxSteerAngle = 32;      // degrees at the wheels
  float wheelBase = 2.6f;        // metres
  bool usePlayerInput = true;    // read the player's axes while active and enabled

  // Fuel tank, in litres.
  float fuelCapacity = 100;
  float fuelLevel = 100;
  bool consumeFuel = true;
  float fuelPerKm = 0.12f;       // litres per kilometre at full throttle, half of it coasting
  bool engineRunning = true;
  float damage = 0;              // 0 sound … 1 wrecked
  bool takesDamage = true;       // false: knocks stop the car but never harm it

  // Inputs in [-1, 1] (throttle below zero reverses); cleared by nobody: they hold.
  float throttleInput = 0;
  float brakeInput = 0;
  float steerInput = 0;

  void fields(FieldVisitor& v) override;
  static void operations(Operations<VehicleController>& ops);
  void fixedUpdate() override;

  // Speed in km/h, never negative; the game compares it with 1 to mean "standing still".
  float speed() const;
  // Signed speed along the car's forward axis, m/s.
  float forwardSpeed() const { return velocity_; }
  void setForwardSpeed(float metresPerSecond) { velocity_ = metresPerSecond; }
  void stop() { velocity_ = 0; }
  void repair() { damage = 0; }
  void setEngine(bool on) { engineRunning = on; }

  // The autopilot drives through the points and stops at the last one.
  void driveThrough(std::vector<Vec3> points, float cruiseKmh = 50, float arriveRadius = 2.5f);
  void cancelAutopilot() { route_.clear(); }
  bool autopilotActive() const { return !route_.empty(); }
  bool arrived() const { return arrived_; }

 private:
  void steerAutopilot(float dt);

  float velocity_ = 0;  // m/s along forward
  std::vector<Vec3> route_;
  float cruise_ = 50;
  float arriveRadius_ = 2.5f;
  bool arrived_ = false;
  ComponentLookup<Rigidbody> body_;  // its own, asked twice a step
};

}  // namespace vg
