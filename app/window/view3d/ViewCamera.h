#pragma once
// Where the 3D view looks from: the live driving camera of the car kit (its third-person
// place behind the car, the cab, or above), kept out of the buildings when it asks for
// occlusion; on foot a camera following the character from behind; else a player camera of
// the scene; else a view over the city's middle. No drawing here.
#include "game/platform/Math.h"
#include "game/platform/World.h"

namespace app {

struct ViewPose {
  vg::Vec3 eye{0, 30, -60};
  vg::Vec3 forward{0, -0.4f, 0.9f};  // unit length
  vg::Vec3 up{0, 1, 0};
  float fieldOfView = 60;  // degrees, top to bottom
  vg::Vec3 focus{};        // what the view follows (the shadows are centred on it)
};

ViewPose viewPose(const vg::World& world);

// The first solid collider between `from` and `to` (not of the vehicle or character
// `ignore`), as the fraction of the way there; 1 when the way is clear.
float clearFraction(const vg::World& world, vg::Vec3 from, vg::Vec3 to, const vg::GameObject* ignore);

}  // namespace app
