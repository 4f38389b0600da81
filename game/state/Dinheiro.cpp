#include "game/state/Dinheiro.h"

#include "game/platform/Culture.h"
#include "game/platform/Input.h"
#include "game/platform/Store.h"
#include "game/state/DataGame.h"

namespace game {

void Dinheiro::update() {
  const float balance = DataGame::Result;
  // Formatting and the store's lookup cost more than the rest of the HUD: both are skipped
  // while they would write what is there already (a not-a-number is always written).
  if (!shown_ || !(balance == shownFor_) || MoneyUI->text != shownText_) {
    MoneyUI->text = culture().currency0(balance);
    shownText_ = MoneyUI->text;
    shownFor_ = balance;
    shown_ = true;
  }
  if (!(balance == storedFor_) || storedAt_ != store().changes()) {
    store().setFloat("Dinheiro", balance);
    storedFor_ = balance;
    storedAt_ = store().changes();
  }
  // Keyboard shortcuts for testing the economy; the touch interface has none.
  if (input().keyDown(vg::Key::E)) DataGame::Result += 90000;
  if (input().keyDown(vg::Key::T)) DataGame::Result -= 1000000;
}

void Dinheiro::DinheiroADSGame() { DataGame::Result += 300; }
void Dinheiro::Paga300() { DataGame::Result -= 300; }
void Dinheiro::Youtubers() { DataGame::Result += 5000000; }

}  // namespace game
