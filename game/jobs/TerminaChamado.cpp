/*
 * Ends an emergency call, paid or unpaid. Both pay buttons and both operations come to termina,
 * which checks that the prompt is visible, adds the amount and clears the call through cancela.
 * Called by itself, cancela pays nothing and does not bring the menu back.
 */
#include "game/jobs/TerminaChamado.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/ui/BindClick.h"
#include "game/state/DataGame.h"

namespace game {

void TerminaChamado::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Valor, Receber, ReceberDobrado, Chamado, Desativar);
  v.field("Trigger", Trigger, vg::Optional);
  v.field("Rota", Rota, vg::Optional);
  VG_FIELDS(v, AtivaCanvas);
}

void TerminaChamado::operations(vg::Operations<TerminaChamado>& ops) {
  ops("TerminaChamadoVoid", &TerminaChamado::TerminaChamadoVoid);
  ops("TerminaChamadoDobrado", &TerminaChamado::TerminaChamadoDobrado);
}

void TerminaChamado::start() {
  vg::bindClick(Receber, *this, &TerminaChamado::TerminaChamadoVoid);
  vg::bindClick(ReceberDobrado, *this, &TerminaChamado::TerminaChamadoDobrado);
}

void TerminaChamado::TerminaChamadoVoid() { termina(static_cast<float>(Valor)); }
// With Valor at 80 this pays 160, the plain button 80.
void TerminaChamado::TerminaChamadoDobrado() { termina(2.0f * static_cast<float>(Valor)); }

void TerminaChamado::termina(float amount) {
  // A hidden parent canvas also counts as no call, since activeInHierarchy looks at the parents
  // too.
  if (!Chamado->activeInHierarchy()) {
    log().info("TerminaChamado: no call waits to be paid");
    return;
  }
  DataGame::Result += amount;
  cancela();
  AtivaCanvas->setActive(true);
}

void TerminaChamado::cancela() {
  Chamado->setActive(false);
  for (const vg::ObjectRef& o : Desativar)
    if (o) o->setActive(false);
  if (Trigger) Trigger->setEnabled(false);
  if (Rota) Rota->setEnabled(false);
}

}  // namespace game
