/*
 * Moves one button between two fixed positions at the press of two others, and each frame matches
 * the visibility of those two to the button they move.
 */
#include "game/places/AjustePositionEnter.h"

#include "game/platform/GameObject.h"
#include "game/platform/ui/BindClick.h"

namespace game {

void AjustePositionEnter::start() {
  vg::bindClick(PosLadoEsq, *this, &AjustePositionEnter::MudaPosicao);
  vg::bindClick(PosLadoDir, *this, &AjustePositionEnter::VoltaPosOriginal);
  exitImage_ = EntrarSair->gameObject().getComponent<vg::Image>();
}

void AjustePositionEnter::update() {
  // Without an image on the exit button, its active state alone decides.
  const bool shown = EntrarSair->gameObject().activeSelf() && (!exitImage_ || exitImage_->enabled());
  for (vg::Button* side : {PosLadoEsq.get(), PosLadoDir.get()})
    if (side->gameObject().activeSelf() != shown) side->gameObject().setActive(shown);
}

void AjustePositionEnter::MudaPosicao() { EntrarSair->anchoredPosition = kLeftSide; }

void AjustePositionEnter::VoltaPosOriginal() { EntrarSair->anchoredPosition = kRightSide; }

}  // namespace game
