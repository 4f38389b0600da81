#pragma once
// Two settings buttons that put the enter/exit button on the left or the right side of the
// screen, for left- and right-handed players. The choice lasts until the scene starts again.
// The two show only while the exit button does (the car standing, the HUD not hidden): else
// they would move nothing the player can see.
#include "game/platform/Component.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class AjustePositionEnter : public vg::Component {
  VG_COMPONENT(AjustePositionEnter)
 public:
  vg::Ref<vg::RectTransform> EntrarSair;
  vg::Ref<vg::Button> PosLadoEsq, PosLadoDir;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, EntrarSair, PosLadoEsq, PosLadoDir); }
  static void operations(vg::Operations<AjustePositionEnter>& ops) {
    ops("MudaPosicao", &AjustePositionEnter::MudaPosicao);
    ops("VoltaPosOriginal", &AjustePositionEnter::VoltaPosOriginal);
  }
  void start() override;
  void update() override;

  void MudaPosicao();       // the left side
  void VoltaPosOriginal();  // back on the right, where the HUD has it

  static constexpr vg::Vec2 kLeftSide{-402, -168};
  static constexpr vg::Vec2 kRightSide{-63, -168};

 private:
  vg::Ref<vg::Image> exitImage_;  // the exit button's face, which hiding the HUD switches off
};

}  // namespace game
