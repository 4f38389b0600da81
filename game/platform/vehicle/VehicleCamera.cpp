/*
 * Poses a camera from its target and a coupled body from its hitch, both in lateUpdate. The
 * camera's place is worked out afresh from the target, while the body's new place depends on where
 * it last stood, so it swings in behind the hitch. Engatar only changes which body is connected;
 * lateUpdate does the moving.
 */
#include "game/platform/vehicle/VehicleCamera.h"

#include <cmath>

#include "game/platform/GameObject.h"

namespace vg {

void VehicleCamera::fields(FieldVisitor& v) {
  v.field("target", target, Optional);
  v.field("mode", mode, kModes);
  VG_FIELDS(v, distance, height, minimumFov, fov, occlusionCulling);
}

void VehicleCamera::lateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  const Transform& tt = t->transform();
  Vec3 back = -tt.forward();
  back.y = 0;
  back = back.normalized();
  Transform& me = transform();
  if (mode == "FirstPerson") {
    me.setPosition(tt.position() + Vec3{0, 1.2f, 0});
    me.setRotation(tt.rotation());
  } else if (mode == "TopDown") {
    me.setPosition(tt.position() + Vec3{0, distance * 4, 0});
    me.setRotation(Quat::euler(90, tt.eulerAngles().y, 0));
  } else {
    me.setPosition(tt.position() + back * distance + Vec3{0, height, 0});
    me.setRotation(Quat::euler(10, tt.eulerAngles().y, 0));
  }
  if (fov < minimumFov) fov = minimumFov;
}

void TrailerCoupling::lateUpdate() {
  GameObject* trailer = connectedBody.get();
  if (!trailer) return;
  const Transform& hitch = transform();
  Transform& tt = trailer->transform();
  // The trailer's centre trails the hitch along the line it was pulled on.
  Vec3 along = hitch.position() - tt.position();
  along.y = 0;
  // A body standing on the hitch gives no direction to pull along, and the hitch's forward puts it
  // behind.
  if (along.length() < 1e-3f) along = hitch.forward();
  along = along.normalized();
  // With length 6, a hitch at z 10 and a body at z 2, the body moves to z 4.
  tt.setPosition(hitch.position() - along * length);
  const float yaw = std::atan2(along.x, along.z) * 180.0f / 3.14159265f;
  tt.setRotation(Quat::euler(0, yaw, 0));
}

void TrailerCoupling::Engatar() {
  if (hitched()) {
    connectedBody = anchor;
    return;
  }
  GameObject* t = trailer.get();
  if (!t || !t->activeInHierarchy()) return;
  Vec3 gap = t->transform().position() - transform().position();
  gap.y = 0;
  // Height is ignored; by default a trailer up to 6 + 3 = 9 metres away couples.
  if (gap.length() <= length + reach) connectedBody = trailer;
}

}  // namespace vg
