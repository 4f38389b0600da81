#pragma once
// Raises and lowers the suspension point it sits on, by a fixed step, with no limit.
#include "game/platform/Component.h"

namespace game {

class SuspOficina : public vg::Component {
  VG_COMPONENT(SuspOficina)
 public:
  static constexpr float kStep = 0.02f;
  static void operations(vg::Operations<SuspOficina>& ops) {
    ops("Erguer", &SuspOficina::Erguer);
    ops("Baixar", &SuspOficina::Baixar);
  }
  void Erguer() { move(kStep); }
  void Baixar() { move(-kStep); }

 private:
  void move(float dy);
};

}  // namespace game
