#pragma once
// The cab camera: it moves back as the driver accelerates; it follows the steering, or a
// finger turns it (between -35 and 50 degrees) and it swings back to the front 5 seconds after
// the finger is lifted. The cab sounds muffled (a low-pass at 2500 Hz and a little distortion
// on the cab camera, added once).
#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/vehicle/VehicleController.h"
#include "game/ui/TouchDrag.h"

namespace game {

class CameraInt : public vg::Component {
  VG_COMPONENT(CameraInt)
 public:
  bool AutoRotation = false;
  vg::ObjectRef AudioCam;  // the cab's listener; nothing reads it
  vg::ObjectRef Truck;     // the cab camera that gets the sound filters
  float RotY = 0;
  float InputX = 0;
  vg::Ref<vg::VehicleController> WheelRotAux;  // whose front wheels' steering angle is followed
  vg::Ref<vg::VehicleController> Controller;   // whose throttle moves the camera back
  float TimeToBack = 5;
  float CurrentTime = 0;
  bool CanRot = false;
  bool Back = false;
  int CurrentFinger = 0;
  float QuantidadeZ = 0.2f;
  float PosZInicial = 0;
  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<CameraInt>& ops);
  void start() override;
  void update() override;
  void AtivaRot() { AutoRotation = true; }
  void DesativaRot() { AutoRotation = false; }

 private:
  TouchDrag drag_;
};

}  // namespace game
