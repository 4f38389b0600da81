#pragma once
// The GPS view's camera moves, the map icons that face the minimap camera, and the floating
// origin that pulls a set of objects back toward the world origin.
#include <vector>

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
  void fields(vg::FieldVisitor& v) override {
    v.field("CamGPS", CamGPS, vg::Need::Required);
    v.field("SensibilidadeRegulagemCamera", SensibilidadeRegulagemCamera);
  }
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

class BillBoardIcones : public vg::Component {
  VG_COMPONENT(BillBoardIcones)
 public:
  std::vector<vg::ObjectRef> icones;
  vg::ObjectRef cameraMinimapa;
  void fields(vg::FieldVisitor& v) override {
    v.field("icones", icones);
    v.field("cameraMinimapa", cameraMinimapa, vg::Need::Required);
  }
  void update() override;
};

class FloatingOrigin : public vg::Component {
  VG_COMPONENT(FloatingOrigin)
 public:
  std::vector<vg::ObjectRef> objects;
  float threshold = 5;
  void fields(vg::FieldVisitor& v) override {
    v.field("objects", objects);
    v.field("threshold", threshold);
  }
  void fixedUpdate() override;
};

}  // namespace game
