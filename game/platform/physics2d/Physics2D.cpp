/*
 * Wraps a Box2D world without gravity and hands out integer ids for its bodies. Callers set
 * angles, speeds and torques by id, step() advances the world, and each enabled body's callback
 * then receives its pose. Bodies get no shapes here, so they do not collide, and their mass and
 * inertia come straight from the definition.
 */
#include "game/platform/physics2d/Physics2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>
#include <unordered_map>

namespace vg {

namespace {
// Degrees in one radian: multiply values coming out of Box2D, divide those going in. 90 degrees
// goes in as about 1.571.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
}

struct Physics2D::Impl {
  struct Body {
    b2Body* body = nullptr;
    b2Joint* hinge = nullptr;
    Moved moved;
  };
  b2World world{b2Vec2(0, 0)};
  b2Body* ground = nullptr;  // the fixed body hinges hold on to
  std::unordered_map<int, Body> bodies;
  int next = 1;

  Impl() {
    b2BodyDef def;
    def.type = b2_staticBody;
    ground = world.CreateBody(&def);
  }
  // Throws std::out_of_range for an unknown id, which the accessors pass on to their caller;
  // removeBody() looks the id up itself and ignores an unknown one.
  Body& at(int id) { return bodies.at(id); }
  const Body& at(int id) const { return bodies.at(id); }
  // Does nothing when the body is already as asked, so repeated calls do not stack joints. The
  // anchor is the body's position at this moment, so it must be in place before it is hinged.
  void hinge(Body& b, bool on) {
    if (on == (b.hinge != nullptr)) return;
    if (!on) {
      world.DestroyJoint(b.hinge);
      b.hinge = nullptr;
      return;
    }
    b2RevoluteJointDef def;
    def.Initialize(ground, b.body, b.body->GetPosition());
    b.hinge = world.CreateJoint(&def);
  }
};

Physics2D::Physics2D() : impl_(std::make_unique<Impl>()) {}
Physics2D::~Physics2D() = default;

int Physics2D::addBody(const BodyDef& def, Moved moved) {
  b2BodyDef bd;
  bd.type = b2_dynamicBody;
  bd.position.Set(def.position.x, def.position.y);
  bd.angle = def.angleDegrees / kDegrees;
  bd.angularDamping = def.angularDamping;
  // A wheel slowing down under its drag must not be put to sleep by the engine's own rest
  // test, which would stop it at a speed of its own choosing.
  bd.allowSleep = false;
  Impl::Body b;
  b.body = impl_->world.CreateBody(&bd);
  // With no shapes to derive mass from, it is set by hand. The centre of mass sits on the body's
  // origin, the same point the hinge holds, so a hinged body turns about its own centre.
  b2MassData mass;
  mass.mass = def.mass;
  mass.center.SetZero();
  mass.I = def.inertia;
  b.body->SetMassData(&mass);
  b.moved = std::move(moved);
  // Ids count up from 1 and are not reused after a removal.
  const int id = impl_->next++;
  impl_->hinge(impl_->bodies.emplace(id, std::move(b)).first->second, def.hinged);
  return id;
}

void Physics2D::removeBody(int id) {
  auto it = impl_->bodies.find(id);
  if (it == impl_->bodies.end()) return;
  impl_->world.DestroyBody(it->second.body);  // its hinge goes with it
  impl_->bodies.erase(it);
}

bool Physics2D::empty() const { return impl_->bodies.empty(); }

float Physics2D::angleDegrees(int id) const { return impl_->at(id).body->GetAngle() * kDegrees; }

void Physics2D::setAngleDegrees(int id, float degrees) {
  b2Body* b = impl_->at(id).body;
  // The position is passed back unchanged, so only the angle jumps; the angular velocity stays as
  // it was.
  b->SetTransform(b->GetPosition(), degrees / kDegrees);
}

float Physics2D::angularVelocity(int id) const { return impl_->at(id).body->GetAngularVelocity() * kDegrees; }

void Physics2D::setAngularVelocity(int id, float degreesPerSecond) {
  impl_->at(id).body->SetAngularVelocity(degreesPerSecond / kDegrees);
}

void Physics2D::setAngularDamping(int id, float damping) { impl_->at(id).body->SetAngularDamping(damping); }

void Physics2D::setHinged(int id, bool hinged) { impl_->hinge(impl_->at(id), hinged); }

Vec2 Physics2D::position(int id) const {
  const b2Vec2 p = impl_->at(id).body->GetPosition();
  return {p.x, p.y};
}

void Physics2D::applyTorque(int id, float torque) { impl_->at(id).body->ApplyTorque(torque, true); }

void Physics2D::setEnabled(int id, bool enabled) { impl_->at(id).body->SetEnabled(enabled); }

void Physics2D::step(float seconds) {
  if (impl_->bodies.empty() || seconds <= 0) return;
  impl_->world.Step(seconds, 8, 3);
  // Callbacks run after the world has finished its step, for resting bodies too. One must not add
  // or remove bodies, as that can invalidate this walk over the map.
  for (auto& [id, b] : impl_->bodies) {
    if (!b.moved || !b.body->IsEnabled()) continue;
    const b2Vec2 p = b.body->GetPosition();
    b.moved({p.x, p.y}, b.body->GetAngle() * kDegrees);
  }
}

}  // namespace vg
