#pragma once
// The car kit's driving camera: follows its target from behind in third person, or sits in
// the cab; the front end draws the world from it.
#include <string>

#include "game/platform/Component.h"

namespace vg {

class VehicleCamera : public Component {
  VG_COMPONENT(VehicleCamera)
 public:
  ObjectRef target;
  static constexpr const char* kModes[] = {"ThirdPerson", "FirstPerson", "TopDown"};
  std::string mode = "ThirdPerson";  // one of kModes
  float distance = 7;
  float height = 2.5f;
  float minimumFov = 50;
  float fov = 60;
  bool occlusionCulling = true;

  void fields(FieldVisitor& v) override;
  void lateUpdate() override;
};

// The on-screen driving controls: a canvas whose buttons hold the virtual keys W, S, A and
// D while touched. Marks the canvas so the game can show and hide it as one.
class DrivingControls : public Component {
  VG_COMPONENT(DrivingControls)
};

// A button of the on-screen input package: holds its virtual key while touched.
class VirtualKeyButton : public Component {
  VG_COMPONENT(VirtualKeyButton)
 public:
  std::string key;
  void fields(FieldVisitor& v) override { v.field("key", key); }
};

// The trailer coupling: a joint whose connected body, once set, is pulled along behind the
// hitch at a fixed distance.
class TrailerCoupling : public Component {
  VG_COMPONENT(TrailerCoupling)
 public:
  ObjectRef connectedBody;
  float length = 6;  // hitch to trailer centre, metres
  void fields(FieldVisitor& v) override {
    v.field("connectedBody", connectedBody, Optional);
    v.field("length", length);
  }
  void lateUpdate() override;
};

}  // namespace vg
