#pragma once
#include "game/navigation/GPS.h"
#include "game/platform/Component.h"

namespace game {

// A GPS target: each time it is switched on it routes the GPS to its destination two
// seconds later (the wait runs on if it is switched off meanwhile).
class ExemploGPS : public vg::Component {
  VG_COMPONENT(ExemploGPS)
 public:
  vg::ObjectRef origem;
  vg::ObjectRef destino;
  vg::Ref<GPS> gps;
  static constexpr float kDelay = 2;
  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, origem, destino, gps); }
  static void operations(vg::Operations<ExemploGPS>& ops);
  void onEnable() override;
  void LoadGPS();
};

}  // namespace game
