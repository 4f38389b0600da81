#pragma once
// The field-of-view slider: the driving camera's least field of view follows it.
#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"

namespace game {

class ControlFOV : public vg::Component {
  VG_COMPONENT(ControlFOV)
 public:
  vg::Ref<vg::VehicleCamera> CameraVeiculo;
  vg::Ref<vg::Slider> FOV;
  void fields(vg::FieldVisitor& v) override;
  void update() override;
};

}  // namespace game
