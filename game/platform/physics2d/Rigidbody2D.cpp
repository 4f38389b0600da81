/*
 * Keeps an object's transform and a 2D physics body in step, both ways. Until awake makes the
 * body, the setters only store their values and the getters answer from them. From then on follow
 * writes the body's pose to the transform, and fixedUpdate hands turns made by other code to the
 * body. shownAngle_ tells the two apart: it holds the z angle this component last wrote or passed
 * on.
 */
#include "game/platform/physics2d/Rigidbody2D.h"

#include <cmath>

#include "game/platform/GameObject.h"
#include "game/platform/Services.h"
#include "game/platform/Transform.h"
#include "game/platform/physics2d/Physics2D.h"

namespace vg {

// Only the settings are copied: physics_ and body_ keep their defaults, so a copy makes its own
// body in awake and never removes the source's.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      mass(other.mass),
      inertia(other.inertia),
      angularDrag(other.angularDrag),
      freezePosition(other.freezePosition) {}

Rigidbody2D::~Rigidbody2D() {
  if (physics_) physics_->removeBody(body_);
}

std::optional<Component::FieldFault> Rigidbody2D::fieldFault() const {
  // Written as a negated comparison so NaN is refused too: NaN > 0 is false.
  if (!(mass > 0)) return FieldFault{"mass", "a body's mass must be above 0"};
  if (!(inertia > 0)) return FieldFault{"inertia", "a body without rotational inertia cannot turn: give it one above 0"};
  if (!(angularDrag >= 0)) return FieldFault{"angularDrag", "a drag is 0 or more"};
  return std::nullopt;
}

void Rigidbody2D::awake() {
  if (physics_) return;
  physics_ = &services().physics2d;
  const Vec3 p = transform().localPosition();
  Physics2D::BodyDef def;
  def.position = {p.x, p.y};
  def.angleDegrees = pendingRotation_ != 0 ? pendingRotation_ : transform().localEulerAngles().z;
  def.mass = mass;
  def.inertia = inertia;
  def.angularDamping = angularDrag;
  def.hinged = freezePosition;
  // The callback holds this, so the body must not outlive the component; the destructor removes
  // it.
  body_ = physics_->addBody(def, [this](Vec2 position, float degrees) { follow(position, degrees); });
  shownAngle_ = transform().localEulerAngles().z;
  if (pendingVelocity_ != 0) physics_->setAngularVelocity(body_, pendingVelocity_);
  if (pendingTorque_ != 0) physics_->applyTorque(body_, pendingTorque_);
}

void Rigidbody2D::onEnable() {
  if (physics_) physics_->setEnabled(body_, true);
}

void Rigidbody2D::onDisable() {
  if (physics_) physics_->setEnabled(body_, false);
}

void Rigidbody2D::fixedUpdate() {
  if (!physics_) return;
  const float z = transform().localEulerAngles().z;
  // A turn from 0 to 30 by a script differs from shownAngle_ and moves the body; an angle follow
  // wrote does not.
  if (std::fabs(z - shownAngle_) > 1e-3f) {
    physics_->setAngleDegrees(body_, z);
    shownAngle_ = z;
  }
}

void Rigidbody2D::follow(Vec2 position, float degrees) {
  Transform& t = transform();
  const Vec3 p = t.localPosition();
  if (p.x != position.x || p.y != position.y) t.setLocalPosition({position.x, position.y, p.z});
  t.setLocalEulerAngles({0, 0, degrees});
  // Read back instead of keeping degrees, which is unbounded: if the transform returned 0 for 720,
  // storing 720 would look like an outside turn.
  shownAngle_ = t.localEulerAngles().z;
}

float Rigidbody2D::rotation() const { return physics_ ? physics_->angleDegrees(body_) : pendingRotation_; }

void Rigidbody2D::setRotation(float degrees) {
  pendingRotation_ = degrees;
  if (!physics_) return;
  physics_->setAngleDegrees(body_, degrees);
  transform().setLocalEulerAngles({0, 0, degrees});
  shownAngle_ = transform().localEulerAngles().z;
}

float Rigidbody2D::angularVelocity() const { return physics_ ? physics_->angularVelocity(body_) : pendingVelocity_; }

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  pendingVelocity_ = degreesPerSecond;
  if (physics_) physics_->setAngularVelocity(body_, degreesPerSecond);
}

void Rigidbody2D::setAngularDrag(float drag) {
  angularDrag = drag;
  if (physics_) physics_->setAngularDamping(body_, drag);
}

void Rigidbody2D::setFreezePosition(bool frozen) {
  freezePosition = frozen;
  if (physics_) physics_->setHinged(body_, frozen);
}

void Rigidbody2D::addTorque(float torque) {
  // Before the body exists torques add up: 2 and then 3 reach it as 5 in awake.
  if (physics_) physics_->applyTorque(body_, torque);
  else pendingTorque_ += torque;
}

}  // namespace vg
