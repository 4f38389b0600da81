#include "game/state/Dinheiro.h"

#include "game/platform/Culture.h"
#include "game/platform/Input.h"
#include "game/platform/Store.h"
#include "game/state/DataGame.h"

namespace game {

void Dinheiro::update() {
  MoneyUI->text = culture().currency0(DataGame::Result);
  store().setFloat("Dinheiro", DataGame::Result);
  // Keyboard shortcuts for testing the economy; the touch interface has none.
  if (input().keyDown(vg::Key::E)) DataGame::Result += 90000;
  if (input().keyDown(vg::Key::T)) DataGame::Result -= 1000000;
}

void Dinheiro::DinheiroADSGame() { DataGame::Result += 300; }
void Dinheiro::Paga300() { DataGame::Result -= 300; }
void Dinheiro::Youtubers() { DataGame::Result += 5000000; }

}  // namespace game
