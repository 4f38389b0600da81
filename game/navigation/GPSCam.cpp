/*
 * Turns the given axis by the camera's rotation before scaling it, so the movement follows the
 * camera's view: at 100 units per second, a 0.02 s frame moves it 2 units.
 */
#include "game/navigation/GPSCam.h"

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
  const vg::Vec3 step = t.rotation() * ownAxis * (SensibilidadeRegulagemCamera * time().deltaTime);
  t.setPosition(t.position() + step);
}

}  // namespace game
