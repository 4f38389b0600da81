#pragma once
// Turns the figure of each boarding walker (by its tag) about its own vertical axis as the
// walker comes through: Personagem turns Pessoa1, Personagem1 turns Pessoa2, and so on.
#include <array>

#include "game/jobs/GatilhoDaLinha.h"
#include "game/platform/Ref.h"

namespace game {

class RotatePerson : public GatilhoDaLinha {
  VG_COMPONENT(RotatePerson)
 public:
  float Rotacao = 0;  // degrees
  std::array<vg::ObjectRef, 5> Pessoas;  // Pessoa1 … Pessoa5; a stop may have fewer

  void fields(vg::FieldVisitor& v) override;
  void onTriggerEnter(vg::Collider& other) override;
};

}  // namespace game
