/*
 * Works out the eye, direction and field of view for the 3D view from the state of the world,
 * changing nothing in it. viewPose() tries its sources in a fixed order and returns the first that
 * serves: a camera with a priority above 0, a vehicle camera with a live target, the walking
 * character, a plain scene camera, and at last the default pose. For the vehicle and the character
 * it asks clearFraction() how much of the way to the eye is open, and draws the eye in when
 * something stands between.
 */
#include "app/window/view3d/ViewCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/platform/Physics.h"
#include "game/platform/character/Character.h"
#include "game/platform/render/Camera.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/platform/vehicle/VehicleController.h"

namespace app {

namespace {

constexpr float kFollowDistance = 5.5f, kFollowHeight = 2.4f, kHeadHeight = 1.5f;
// The camera stops this far short of a wall it would be behind.
constexpr float kWallMargin = 0.9f;

bool live(const vg::GameObject& o) { return !o.destroyed() && o.activeInHierarchy(); }

// Slab test of the segment p + t d, t in [0, 1], against an axis-aligned box.
float hitFraction(vg::Vec3 p, vg::Vec3 d, const vg::Collider::Bounds& b) {
  // lo … hi is the part of the segment inside every slab tested so far; once it is empty the box
  // is missed. Along x from 0 to 10, a box from 4 to 6 leaves 0.4 … 0.6 and the result is 0.4. A
  // start inside the box gives 0.
  float lo = 0, hi = 1;
  const float ps[3] = {p.x, p.y, p.z}, ds[3] = {d.x, d.y, d.z};
  const float mins[3] = {b.min.x, b.min.y, b.min.z}, maxs[3] = {b.max.x, b.max.y, b.max.z};
  for (int i = 0; i < 3; ++i) {
    // Nearly parallel to this pair of faces, where dividing would blow up: the segment is either
    // outside the slab all along, or the slab does not limit it.
    if (std::fabs(ds[i]) < 1e-6f) {
      if (ps[i] < mins[i] || ps[i] > maxs[i]) return 1;
      continue;
    }
    float t0 = (mins[i] - ps[i]) / ds[i], t1 = (maxs[i] - ps[i]) / ds[i];
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
    if (lo > hi) return 1;
  }
  return lo;
}

ViewPose looking(vg::Vec3 eye, vg::Vec3 at, float fov, vg::Vec3 focus) {
  ViewPose pose;
  pose.eye = eye;
  const vg::Vec3 d = at - eye;
  // Two points that coincide have no direction between them, so the view falls back to looking
  // along +z.
  pose.forward = d.length() > 1e-4f ? d.normalized() : vg::Vec3{0, 0, 1};
  pose.fieldOfView = fov;
  pose.focus = focus;
  return pose;
}

}  // namespace

float clearFraction(const vg::World& world, vg::Vec3 from, vg::Vec3 to, const vg::GameObject* ignore) {
  float nearest = 1;
  const vg::Vec3 d = to - from;
  for (const auto& o : world.objects()) {
    if (!live(*o) || o.get() == ignore) continue;
    const auto colliders = o->getComponents<vg::Collider>();
    // Colliders belonging to any vehicle or character are passed over, not only those of `ignore`,
    // so traffic does not make the camera jump.
    if (colliders.empty() || o->getComponentInParent<vg::VehicleController>() || o->getComponentInParent<vg::Character>())
      continue;
    for (const vg::Collider* c : colliders) {
      if (!c->enabled() || c->isTrigger()) continue;
      const vg::Collider::Bounds b = c->worldBounds();
      // The camera only sits on the far side of tall things; kerbs and low walls pass under it.
      if (b.max.y - b.min.y < 1.5f) continue;
      nearest = std::min(nearest, hitFraction(from, d, b));
    }
  }
  return nearest;
}

ViewPose viewPose(const vg::World& world) {
  // A camera of the game's own that asks for the view has it.
  const vg::Camera* chosen = nullptr;
  for (const auto& o : world.objects()) {
    const auto* c = o->getComponent<vg::Camera>();
    // The comparison is strict, so of two cameras with the same priority the earlier object keeps
    // the view.
    if (c && c->priority > 0 && c->enabled() && !c->isMap() && live(*o) && (!chosen || c->priority > chosen->priority))
      chosen = c;
  }
  if (chosen) {
    const vg::Transform& t = chosen->transform();
    ViewPose pose;
    pose.eye = t.position();
    pose.forward = t.forward().normalized();
    pose.up = t.up().normalized();
    pose.fieldOfView = chosen->fieldOfView;
    pose.focus = t.position() + pose.forward * 20;
    return pose;
  }
  for (const auto& o : world.objects()) {
    if (!live(*o)) continue;
    const auto* cam = o->getComponent<vg::VehicleCamera>();
    if (!cam || !cam->enabled()) continue;
    const vg::GameObject* target = cam->target.get();
    if (!target || !live(*target)) continue;
    const vg::Transform& t = o->transform();
    ViewPose pose;
    pose.eye = t.position();
    pose.forward = t.forward().normalized();
    pose.up = t.up().normalized();
    pose.fieldOfView = std::max(cam->fov, cam->minimumFov);
    pose.focus = target->transform().position();
    if (cam->occlusionCulling && cam->mode == "ThirdPerson") {
      const vg::Vec3 from = pose.focus + vg::Vec3{0, 1.2f, 0};
      const float clear = clearFraction(world, from, pose.eye, target);
      if (clear < 1) {
        const vg::Vec3 way = pose.eye - from;
        // With 8 units of way and half of it clear, 4 - 0.9 leaves 3.1, so keep is 0.3875. A wall
        // nearer than the margin gives 0 and puts the eye at `from`, 1.2 above the target's
        // position.
        const float keep = std::max(0.0f, clear * way.length() - kWallMargin) / std::max(way.length(), 1e-4f);
        pose.eye = from + way * keep;
      }
    }
    return pose;
  }
  if (const auto* walker = world.findObjectOfType<vg::Character>(); walker && live(walker->gameObject())) {
    const vg::Transform& t = walker->transform();
    vg::Vec3 back = -t.forward();
    // Flattened so that a character who leans does not swing the camera up or down; one facing
    // straight up or down leaves no direction, and -z is used.
    back.y = 0;
    back = back.length() > 1e-4f ? back.normalized() : vg::Vec3{0, 0, -1};
    const vg::Vec3 head = t.position() + vg::Vec3{0, kHeadHeight, 0};
    vg::Vec3 eye = t.position() + back * kFollowDistance + vg::Vec3{0, kFollowHeight, 0};
    const float clear = clearFraction(world, head, eye, &walker->gameObject());
    // Stops at 85 % of the clear way (0.5 clear gives 0.425), with a tenth of the full distance as
    // the least.
    if (clear < 1) eye = head + (eye - head) * std::max(0.1f, clear * 0.85f);
    return looking(eye, head, 60, t.position());
  }
  for (const auto& o : world.objects()) {
    const auto* c = o->getComponent<vg::Camera>();
    // Cameras under a canvas are left out here, as are map cameras; the first that remains is
    // taken whatever its priority.
    if (!c || !c->enabled() || c->isMap() || !live(*o) || o->getComponentInParent<vg::Canvas>()) continue;
    const vg::Transform& t = o->transform();
    ViewPose pose;
    pose.eye = t.position();
    pose.forward = t.forward().normalized();
    pose.up = t.up().normalized();
    pose.fieldOfView = c->fieldOfView;
    pose.focus = t.position() + pose.forward * 20;
    return pose;
  }
  return ViewPose{};
}

}  // namespace app
