#include "game/places/AjustePositionEnter.h"

namespace game {

void AjustePositionEnter::start() {
  const vg::Ref<AjustePositionEnter> self(this);
  PosLadoEsq->onClick.addListener([self] {
    if (auto* s = self.get()) s->MudaPosicao();
  });
  PosLadoDir->onClick.addListener([self] {
    if (auto* s = self.get()) s->VoltaPosOriginal();
  });
}

void AjustePositionEnter::MudaPosicao() { EntrarSair->anchoredPosition = kLeftSide; }

void AjustePositionEnter::VoltaPosOriginal() { EntrarSair->anchoredPosition = kRightSide; }

}  // namespace game
