#pragma once
// The car's lights on the on-screen keys: Q and E the left and right indicators (blinking
// on a frame count), S the brake light while held, L the headlights on and off.
#include "game/platform/Component.h"

namespace game {

class Luzes : public vg::Component {
  VG_COMPONENT(Luzes)
 public:
  int Tempo = 50;  // blink period, frames
  vg::ObjectRef LuzPiscaEsq, LuzPiscaDir;
  vg::ObjectRef LuzFarol;
  vg::ObjectRef LuzFreio;
  bool LigDeslPiscaDir = false, LigDeslPiscaEsq = false;
  bool LigDeslLuzes = false;
  bool LuzReLigada = false;
  float Contagem = 0;
  bool EstaNoCarro = false;

  void fields(vg::FieldVisitor& v) override;
  void start() override;
  void update() override;

 private:
  void blink(vg::GameObject& light);
};

}  // namespace game
