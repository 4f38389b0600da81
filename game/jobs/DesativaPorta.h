#pragma once
// Closes the door once the fifth boarding walker ("Personagem4") is through.
#include "game/jobs/GatilhoDaLinha.h"
#include "game/platform/Ref.h"

namespace game {

class DesativaPorta : public GatilhoDaLinha {
  VG_COMPONENT(DesativaPorta)
 public:
  vg::ObjectRef PortaAberta, PortaFechada;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, ToDentro, PortaAberta, PortaFechada); }
  void onTriggerEnter(vg::Collider& other) override;
};

}  // namespace game
