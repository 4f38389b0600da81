#pragma once
// The smooth follow camera behind a car: one finger dragged turns it round the car and
// raises or lowers it, two fingers pinched bring it closer (spread) or farther (closed),
// between minDistance and 20 metres. Touches that begin over the user interface are not its.
#include "game/platform/Component.h"
#include "game/platform/Math.h"
#include "game/platform/Ref.h"
#include "game/ui/TouchDrag.h"

namespace game {

class CamConfig2 : public vg::Component {
  VG_COMPONENT(CamConfig2)
 public:
  vg::ObjectRef car;
  float distance = 6.4f;
  float minDistance = 3;
  float height = 1.4f;
  float rotationDamping = 2;
  float heightDamping = 2;
  float localVelocity = 0;  // the car's forward speed in its own frame, m/s
  float InputX = 0;
  float NovaYRot = 0;       // the yaw wanted, degrees
  bool RotPermitida = false;
  bool ZoomPermitido = false;
  int DedoAtual = 0;
  void fields(vg::FieldVisitor& v) override;
  void update() override;
  void lateUpdate() override;
  // Follows this car from now on; its speed is measured afresh.
  void follow(vg::GameObject& target);

 private:
  TouchDrag drag_;
  vg::Vec3 lastCarPosition_{};
  bool seenCar_ = false;
  bool placed_ = false;
  void onEnable() override { placed_ = false; }
};

}  // namespace game
