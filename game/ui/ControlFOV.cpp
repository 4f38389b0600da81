/*
 * Copies the slider's value into the camera every frame, once both are set.
 */
#include "game/ui/ControlFOV.h"

#include "game/platform/Reflection.h"

namespace game {

void ControlFOV::fields(vg::FieldVisitor& v) { VG_FIELDS(v, CameraVeiculo, FOV); }

void ControlFOV::update() {
  if (CameraVeiculo && FOV) CameraVeiculo->minimumFov = FOV->value();
}

}  // namespace game
