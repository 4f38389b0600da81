/*
 * Binds the two buttons to the methods that write the choice, then applies the stored choice to
 * the object.
 */
#include "game/state/SaveArvore.h"

#include "game/platform/GameObject.h"
#include "game/platform/Store.h"
#include "game/platform/ui/BindClick.h"

namespace game {

void SaveArvore::start() {
  vg::bindClick(AtivaArvore, *this, &SaveArvore::ArvoreAtiva);
  vg::bindClick(DesativaArvore, *this, &SaveArvore::ArvoreDesativa);
  // A missing entry reads as 1, so the object is shown until it is switched off.
  const int choice = store().getInt("objetoAtivo", 1);
  PodeAtivar = choice == 1;
  Arvore->setActive(choice == 1);
}

void SaveArvore::ArvoreAtiva() {
  PodeAtivar = true;
  store().setInt("objetoAtivo", 1);
}

void SaveArvore::ArvoreDesativa() {
  PodeAtivar = false;
  store().setInt("objetoAtivo", 0);
}

}  // namespace game
