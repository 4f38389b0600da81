/*
 * Moves map view objects directly through their transforms: a camera step per call, icon facing on
 * every update, and a recentring shift on fixed steps. Empty references are skipped.
 */
#include "game/gps/MapView.h"

#include <cmath>

#include "game/platform/GameObject.h"
#include "game/platform/Time.h"

namespace game {

void GPSCam::operations(vg::Operations<GPSCam>& ops) {
  ops("GPSLeft", &GPSCam::GPSLeft);
  ops("GPSRight", &GPSCam::GPSRight);
  ops("GPSUp", &GPSCam::GPSUp);
  ops("GPSDown", &GPSCam::GPSDown);
  ops("GPSCima", &GPSCam::GPSCima);
  ops("GPSBaixo", &GPSCam::GPSBaixo);
}

void GPSCam::move(vg::Vec3 ownAxis) {
  vg::GameObject* cam = CamGPS.get();
  if (!cam) return;
  vg::Transform& t = cam->transform();
  // The rotation turns the camera's own axis into a world direction. At sensitivity 100, a frame
  // of 0.02 s moves it 2 units.
  const vg::Vec3 step = t.rotation() * ownAxis * (SensibilidadeRegulagemCamera * time().deltaTime);
  t.setPosition(t.position() + step);
}

void BillBoardIcones::update() {
  vg::GameObject* cam = cameraMinimapa.get();
  if (!cam) return;
  const vg::Vec3 eye = cam->transform().position();
  for (const vg::ObjectRef& r : icones) {
    vg::GameObject* icon = r.get();
    if (!icon) continue;
    icon->transform().setRotation(vg::Quat::lookRotation(eye - icon->transform().position()));
  }
}

void FloatingOrigin::fixedUpdate() {
  const vg::Vec3 p = transform().position();
  // Height is left out: with threshold 5, a position of (3, 9, 4) measures exactly 5 and does not
  // shift.
  if (std::sqrt(p.x * p.x + p.z * p.z) <= threshold) return;
  // This object must move along with the list, or the same shift repeats on the next step.
  const vg::Vec3 shift{-p.x, 0, -p.z};
  for (const vg::ObjectRef& r : objects)
    if (vg::GameObject* o = r.get()) o->transform().setPosition(o->transform().position() + shift);
}

}  // namespace game
