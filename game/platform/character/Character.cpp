/*
 * Moves the character a step per update, toward the point set by walkTo() or, with no such point,
 * along the input axes. A target shuts out the player's input until it is reached or placeAt()
 * clears it.
 */
#include "game/platform/character/Character.h"

#include <cmath>

#include "game/platform/GameObject.h"
#include "game/platform/Input.h"
#include "game/platform/Time.h"

namespace vg {

void Character::walkTo(Vec3 point, float arriveRadius) {
  target_ = point;
  arriveRadius_ = arriveRadius;
  hasTarget_ = true;
}

void Character::placeAt(Vec3 position) {
  hasTarget_ = false;
  transform().setPosition(position);
}

void Character::update() {
  const float dt = time().deltaTime;
  Transform& t = transform();
  Vec3 move{};
  if (hasTarget_) {
    Vec3 to = target_ - t.position();
    // Height is ignored, both in judging arrival and in the step.
    to.y = 0;
    const float d = to.length();
    if (d <= arriveRadius_) {
      hasTarget_ = false;
      return;
    }
    // Capped so as not to overshoot: with a step of 0.35 and 0.32 left, it moves 0.32.
    move = to * (std::fmin(walkSpeed * dt, d) / d);
  } else if (usePlayerInput) {
    const Vec3 dir{input().axis("Horizontal"), 0, input().axis("Vertical")};
    if (dir.length() == 0) return;
    move = dir.normalized() * (walkSpeed * dt);
  }
  if (move.length() == 0) return;
  t.setPosition(t.position() + move);
  t.setRotation(Quat::euler(0, std::atan2(move.x, move.z) * 180.0f / 3.14159265f, 0));
}

}  // namespace vg
