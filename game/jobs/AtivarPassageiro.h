#pragma once
// A figure at a stop that shows once the bus ("Player") has come in; when the bus leaves,
// the trigger goes for good and the figure stays as it is.
#include "game/jobs/GatilhoDaLinha.h"
#include "game/platform/Ref.h"

namespace game {

class AtivarPassageiro : public GatilhoDaLinha {
  VG_COMPONENT(AtivarPassageiro)
 public:
  vg::ObjectRef Passageiro;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, ToDentro, Passageiro); }
  void update() override;
  void onTriggerEnter(vg::Collider& other) override;
  void onTriggerExit(vg::Collider& other) override;
};

}  // namespace game
