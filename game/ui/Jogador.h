#pragma once
// A purse of its own; the game's money is DataGame's, and nothing uses this one.
#include "game/platform/Component.h"

namespace game {

class Jogador : public vg::Component {
  VG_COMPONENT(Jogador)
 public:
  float dinheiro = 0;
  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<Jogador>& ops);
  void AdicionarDinDin(int valor) { dinheiro += static_cast<float>(valor); }
  float Dinheiro() const { return dinheiro; }
};

}  // namespace game
