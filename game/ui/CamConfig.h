#pragma once
// The orbit camera around a vehicle: the horizontal input turns it round the vehicle, the
// vertical one brings it in and out, between 5 and 20 metres from the vehicle. (The radius is
// measured from the vehicle itself, so the zoom holds wherever the vehicle stands.)
#include "game/platform/Component.h"
#include "game/platform/Math.h"
#include "game/platform/Ref.h"

namespace game {

class CamConfig : public vg::Component {
  VG_COMPONENT(CamConfig)
 public:
  vg::ObjectRef vehicle;
  vg::Vec3 cameraPosition{};
  float minCameraRadius = 5;
  float maxCameraRadius = 20;
  float rotationSpeed = 5;  // degrees per unit of input per frame
  float zoomSpeed = 2;      // metres per unit of input per frame
  void fields(vg::FieldVisitor& v) override;
  void start() override;
  void update() override;
  // Turns the orbit to this vehicle; a new one is seen from the start offset behind it.
  void follow(vg::GameObject& car);
};

}  // namespace game
