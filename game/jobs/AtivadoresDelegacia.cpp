/*
 * Starts the hand-over stage of an arrest by switching on the station's target, icon, prompt and
 * prisoner together, while a separate sequence times the notice.
 */
#include "game/jobs/AtivadoresDelegacia.h"

#include "game/platform/GameObject.h"

namespace game {

void AtivadoresDelegacia::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Delegacia, AvisoDelegacia, Prisioneiro, IconeDelegacia, TriggerDelegacia);
}

void AtivadoresDelegacia::operations(vg::Operations<AtivadoresDelegacia>& ops) {
  ops("AtivaDelegacia", &AtivadoresDelegacia::AtivaDelegacia);
  ops("AvisoDelegaciacCoro", &AtivadoresDelegacia::AvisoDelegaciacCoro);
}

void AtivadoresDelegacia::AtivaDelegacia() {
  // Started by name, so this string and the one registered in operations must stay the same.
  startSequence("AvisoDelegaciacCoro");
  Delegacia->setEnabled(true);
  IconeDelegacia->setActive(true);
  Prisioneiro->setActive(true);
  TriggerDelegacia->setEnabled(true);
}

// The wait delays only the hiding of the notice, not the switches in AtivaDelegacia.
vg::Sequence AtivadoresDelegacia::AvisoDelegaciacCoro() {
  AvisoDelegacia->setActive(true);
  co_await vg::Wait(kNoticeSeconds);
  AvisoDelegacia->setActive(false);
}

}  // namespace game
