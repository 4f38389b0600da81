#pragma once
// What the small triggers of a bus line share: their flag `ToDentro`, which each declares in
// its own place among its fields, and going back to the scene's value of it when the line
// begins again. A trigger that was never shown keeps the scene's value as it is.
#include "game/jobs/ParteDaLinha.h"
#include "game/platform/Component.h"

namespace game {

class GatilhoDaLinha : public vg::Component, public ParteDaLinha {
 public:
  static constexpr const char* kClassName = "GatilhoDaLinha";
  bool ToDentro = false;

  void awake() override { lembrar(); }
  void rearmar() override {
    lembrar();
    ToDentro = inicial_;
  }

  // The tags of the five boarding walkers of a stop, in boarding order.
  static constexpr const char* kPessoas[] = {"Personagem", "Personagem1", "Personagem2", "Personagem3", "Personagem4"};

 private:
  void lembrar() {
    if (lembrado_) return;
    lembrado_ = true;
    inicial_ = ToDentro;
  }
  bool lembrado_ = false;
  bool inicial_ = false;
};

}  // namespace game
