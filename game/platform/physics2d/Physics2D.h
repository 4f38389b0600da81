#pragma once
// The screen's 2D physics (the prize wheel turns in it), on Box2D, which stays behind this
// one file pair. Bodies are rigid, without gravity; one may be hinged to a fixed point where
// it stands, so it can only turn. The world steps on the engine's fixed step; after each step
// every body that moved tells its owner its new pose. Angles are degrees here, as the game
// writes them; Box2D's own are radians and unbounded.
#include <functional>
#include <memory>

#include "game/platform/Math.h"

namespace vg {

class Physics2D {
 public:
  using Moved = std::function<void(Vec2 position, float angleDegrees)>;
  struct BodyDef {
    Vec2 position{};
    float angleDegrees = 0;
    float mass = 1;
    float inertia = 1;  // about its centre; above 0, or torques would not turn it
    float angularDamping = 0;
    bool hinged = false;
  };

  Physics2D();
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  int addBody(const BodyDef& def, Moved moved);
  void removeBody(int id);
  bool empty() const;

  float angleDegrees(int id) const;
  void setAngleDegrees(int id, float degrees);
  // Degrees per second, positive counter-clockwise.
  float angularVelocity(int id) const;
  void setAngularVelocity(int id, float degreesPerSecond);
  void setAngularDamping(int id, float damping);
  // Pins the body where it stands (a hinge to a fixed body), or lets it go.
  void setHinged(int id, bool hinged);
  Vec2 position(int id) const;
  // A torque for the next step only, as a push of the engine's 2D physics is.
  void applyTorque(int id, float torque);
  // A body switched off takes no part in the steps and keeps its state for when it is back.
  void setEnabled(int id, bool enabled);

  void step(float seconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vg
