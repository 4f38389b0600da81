/*
 * Pays for a delivered prisoner and clears the arrest. The prisoner object's own active flag is
 * the record of an arrest: TerminaDelegaciaVoid reads it before paying, and cancela, which also
 * serves an unpaid end, switches it off.
 */
#include "game/jobs/TerminaDelegacia.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/ui/BindClick.h"
#include "game/state/DataGame.h"

namespace game {

void TerminaDelegacia::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, DesativaCanvas, Prisioneiro, AtivaCanvasPatrulha, IconeDelegacia, TriggerDelegacia, GPSDelegacia,
            TerminaDelegaciaBTN);
}

void TerminaDelegacia::operations(vg::Operations<TerminaDelegacia>& ops) {
  ops("TerminaDelegaciaVoid", &TerminaDelegacia::TerminaDelegaciaVoid);
}

void TerminaDelegacia::start() { vg::bindClick(TerminaDelegaciaBTN, *this, &TerminaDelegacia::TerminaDelegaciaVoid); }

void TerminaDelegacia::TerminaDelegaciaVoid() {
  // Only the prisoner's own flag is read, so a hidden parent does not make the arrest count as
  // gone.
  if (!Prisioneiro->activeSelf()) {
    log().info("TerminaDelegacia: no prisoner aboard, nothing to hand over");
    return;
  }
  DataGame::Result += kFee;
  cancela();
  AtivaCanvasPatrulha->setActive(true);
}

void TerminaDelegacia::cancela() {
  DesativaCanvas->setActive(false);
  Prisioneiro->setActive(false);
  IconeDelegacia->setActive(false);
  TriggerDelegacia->setEnabled(false);
  GPSDelegacia->setEnabled(false);
}

}  // namespace game
