#pragma once
#include "game/platform/Component.h"
#include "game/platform/Math.h"

namespace game {

// Each operation moves the GPS view's camera by one frame's step along one of its own axes;
// a held button calls it every frame.
class GPSCam : public vg::Component {
  VG_COMPONENT(GPSCam)
 public:
  vg::ObjectRef CamGPS;
  float SensibilidadeRegulagemCamera = 100;  // world units per second
  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, CamGPS, SensibilidadeRegulagemCamera); }
  static void operations(vg::Operations<GPSCam>& ops);
  void GPSLeft() { move({-1, 0, 0}); }
  void GPSRight() { move({1, 0, 0}); }
  void GPSUp() { move({0, 1, 0}); }
  void GPSDown() { move({0, -1, 0}); }
  void GPSCima() { move({0, 0, 1}); }
  void GPSBaixo() { move({0, 0, -1}); }

 private:
  void move(vg::Vec3 ownAxis);
};

}  // namespace game
