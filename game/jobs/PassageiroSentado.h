#pragma once
// A seated figure that shows once a walking passenger ("Passageiro") reaches its seat.
#include "game/jobs/GatilhoDaLinha.h"
#include "game/platform/Ref.h"

namespace game {

class PassageiroSentado : public GatilhoDaLinha {
  VG_COMPONENT(PassageiroSentado)
 public:
  vg::ObjectRef Passageiro;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, ToDentro, Passageiro); }
  void update() override;
  void onTriggerEnter(vg::Collider& other) override;
};

}  // namespace game
