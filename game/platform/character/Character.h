#pragma once
// The character kit: the on-foot player. It walks on the ground plane with the player's
// axes while active, or to a point for scripts; the game gets it in and out of vehicles
// by showing, hiding and placing it.
#include "game/platform/Component.h"
#include "game/platform/Math.h"

namespace vg {

class Character : public Component {
  VG_COMPONENT(Character)
 public:
  float walkSpeed = 3.5f;  // m/s
  float turnSpeed = 360;   // degrees per second
  bool usePlayerInput = true;

  void fields(FieldVisitor& v) override { VG_FIELDS(v, walkSpeed, turnSpeed, usePlayerInput); }
  void update() override;

  void walkTo(Vec3 point, float arriveRadius = 0.3f);
  bool walking() const { return hasTarget_; }
  // Puts the character at a world position, standing, with nothing to walk to.
  void placeAt(Vec3 position);

 private:
  Vec3 target_{};
  float arriveRadius_ = 0.3f;
  bool hasTarget_ = false;
};

}  // namespace vg
