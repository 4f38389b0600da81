#pragma once
// Puts a vehicle back at the police station (the patrol HUD's button for a car stuck far out).
#include "game/platform/Component.h"
#include "game/platform/Math.h"

namespace game {

class SpawnDelegacia : public vg::Component {
  VG_COMPONENT(SpawnDelegacia)
 public:
  vg::Vec3 PosDelegacia{};
  vg::ObjectRef Caminhao;  // the vehicle moved there

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, PosDelegacia, Caminhao); }
  static void operations(vg::Operations<SpawnDelegacia>& ops);
  void spawndelegacia();
};

}  // namespace game
