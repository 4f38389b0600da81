#include "game/shops/SaveFarol.h"

namespace game {

void SaveFarol::start() {
  if (refused()) return;
  const vg::Color c = read(LuzFarol);
  Luz1->color = c;
  Luz2->color = c;
}

void SaveFarol::SalvarCorAtual() {
  if (refused()) return;
  // Both lamps are set together; the second one's colour is the one that stays stored.
  write(Luz1->color);
  write(Luz2->color);
}

}  // namespace game
