#pragma once
// A standing figure shown while its flag is clear; a walking passenger ("Passageiro")
// coming in clears it. Whether the scene starts it set (the figure hidden until a passenger
// stands there) or clear (the figure simply stays) is the scene's.
#include "game/jobs/GatilhoDaLinha.h"
#include "game/platform/Ref.h"

namespace game {

class DestroyPedParado : public GatilhoDaLinha {
  VG_COMPONENT(DestroyPedParado)
 public:
  vg::ObjectRef PassageiroParado;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, ToDentro, PassageiroParado); }
  void update() override;
  void onTriggerEnter(vg::Collider& other) override;
};

}  // namespace game
