#pragma once
// Shows each boarding walker's figure as that walker (by its tag) comes through.
#include <array>

#include "game/jobs/GatilhoDaLinha.h"
#include "game/platform/Ref.h"

namespace game {

class AtivaPed : public GatilhoDaLinha {
  VG_COMPONENT(AtivaPed)
 public:
  std::array<vg::ObjectRef, 5> Personagens;  // Personagem, Personagem1 … Personagem4; a stop may have fewer

  void fields(vg::FieldVisitor& v) override;
  void onTriggerEnter(vg::Collider& other) override;
};

}  // namespace game
