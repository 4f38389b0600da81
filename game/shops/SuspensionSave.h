#pragma once
// Keeps the heights of the front and rear suspension points: restored when the scene
// starts (a point without a stored height keeps its place), stored on leaving the menu.
#include <string>

#include "game/platform/Component.h"

namespace game {

class SuspensionSave : public vg::Component {
  VG_COMPONENT(SuspensionSave)
 public:
  vg::ObjectRef TransformSuspFrente, TransformSuspTras;
  std::string posYKeyFrente = "SuspFrente", posYKeyTras = "SuspTras";
  float ZFrente = 0, ZTras = 0;

  void fields(vg::FieldVisitor& v) override {
    VG_FIELDS(v, TransformSuspFrente, TransformSuspTras, posYKeyFrente, posYKeyTras, ZFrente, ZTras);
  }
  static void operations(vg::Operations<SuspensionSave>& ops) {
    ops("FecharSuspensão", &SuspensionSave::FecharSuspensao);
  }
  void start() override;
  void FecharSuspensao();
};

}  // namespace game
