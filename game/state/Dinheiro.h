#pragma once
// The money display on the HUD: shows the balance, keeps it in the store every frame, and
// offers the three fixed money operations the scene binds.
#include "game/platform/Component.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class Dinheiro : public vg::Component {
  VG_COMPONENT(Dinheiro)
 public:
  vg::Ref<vg::Text> MoneyUI;

  void fields(vg::FieldVisitor& v) override { v.field("MoneyUI", MoneyUI); }
  static void operations(vg::Operations<Dinheiro>& ops) {
    ops("DinheiroADSGame", &Dinheiro::DinheiroADSGame);
    ops("Paga300", &Dinheiro::Paga300);
    ops("Youtubers", &Dinheiro::Youtubers);
  }
  void update() override;

  void DinheiroADSGame();  // +300, an advert reward
  void Paga300();          // −300, without a check of the balance
  void Youtubers();        // +5 000 000
};

}  // namespace game
