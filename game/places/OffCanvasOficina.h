#pragma once
// The workshop's vehicle prompt: besides its canvas, it lets the driving camera see into the
// workshop while the car is inside by switching the camera's occlusion culling off.
#include "game/places/ProximityPrompt.h"
#include "game/platform/vehicle/VehicleCamera.h"

namespace game {

class OffCanvasOficina : public ProximityPrompt {
  VG_COMPONENT(OffCanvasOficina)
 public:
  vg::Ref<vg::VehicleCamera> CameraVeiculo;

  void fields(vg::FieldVisitor& v) override { ProximityPrompt::fields(v); VG_FIELDS(v, CameraVeiculo); }
  void update() override;
  void onTriggerEnter(vg::Collider& other) override;
  void onTriggerExit(vg::Collider& other) override;
};

}  // namespace game
