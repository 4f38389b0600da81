#pragma once
// A body of the screen's 2D physics on its object: the object's rotation about z (and its
// x, y) follow the body after every fixed step, and a turn given to the object by anyone
// else (a script's rotate) moves the body before the next step. Its settings may change
// before or after the body is made at the creation step; either way the body gets them.
#include <optional>

#include "game/platform/Component.h"

namespace vg {

class Physics2D;

class Rigidbody2D : public Component {
  VG_COMPONENT(Rigidbody2D)
 public:
  float mass = 1;
  float inertia = 1;  // rotational inertia about its centre
  float angularDrag = 0.05f;
  bool freezePosition = false;  // hinged where it stands: it may only turn

  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;
  void fields(FieldVisitor& v) override { VG_FIELDS(v, mass, inertia, angularDrag, freezePosition); }
  std::optional<FieldFault> fieldFault() const override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;

  // Degrees, unbounded as the body turns (720 after two turns).
  float rotation() const;
  void setRotation(float degrees);
  // Degrees per second, positive counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  void setAngularDrag(float drag);
  void setFreezePosition(bool frozen);
  // For the next fixed step only.
  void addTorque(float torque);

 private:
  void follow(Vec2 position, float degrees);
  Physics2D* physics_ = nullptr;
  int body_ = 0;
  float pendingRotation_ = 0;
  float pendingVelocity_ = 0;
  float pendingTorque_ = 0;
  float shownAngle_ = 0;  // the object's z as this body last left it
};

}  // namespace vg
