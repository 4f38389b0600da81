#pragma once
// The money display on the HUD: shows the balance, keeps it in the store (each frame ends
// with both saying it; they are written again only when it changed or someone else wrote
// them), and offers the three fixed money operations the scene binds.
#include <cstdint>
#include <string>

#include "game/platform/Component.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class Dinheiro : public vg::Component {
  VG_COMPONENT(Dinheiro)
 public:
  vg::Ref<vg::Text> MoneyUI;

  Dinheiro() = default;
  // A copy shows and stores afresh: what this one wrote went to its own world.
  Dinheiro(const Dinheiro& other) : Component(other), MoneyUI(other.MoneyUI) {}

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

 private:
  // What it last wrote: the text for the balance shownFor_, the store's entry for storedFor_
  // as of the store's changes() count storedAt_.
  std::string shownText_;
  float shownFor_ = 0;
  float storedFor_ = 0;
  std::uint64_t storedAt_ = ~std::uint64_t{0};
  bool shown_ = false;
};

}  // namespace game
