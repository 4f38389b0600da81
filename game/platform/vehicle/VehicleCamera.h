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
// hitch at a fixed distance. Its hitch control (`Engatar`) couples the trailer when it stands
// within reach of the hitch and uncouples it onto the free anchor when it is coupled.
class TrailerCoupling : public Component {
  VG_COMPONENT(TrailerCoupling)
 public:
  ObjectRef connectedBody;
  float length = 6;  // hitch to trailer centre, metres
  ObjectRef trailer;  // what the hitch control couples
  ObjectRef anchor;   // what the joint holds when no trailer is coupled
  float reach = 3;    // how much further than `length` the trailer may stand to be coupled
  void fields(FieldVisitor& v) override {
    v.field("connectedBody", connectedBody, Optional);
    v.field("length", length);
    v.field("trailer", trailer, Optional);
    v.field("anchor", anchor, Optional);
    v.field("reach", reach);
  }
  static void operations(Operations<TrailerCoupling>& ops) { ops("Engatar", &TrailerCoupling::Engatar); }
  void lateUpdate() override;
  bool hitched() const { return trailer && connectedBody.get() == trailer.get(); }
  // The hitch control: uncouples a coupled trailer, else couples one within reach.
  void Engatar();
};

}  // namespace vg
