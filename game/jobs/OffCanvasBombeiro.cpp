/*
 * A stay in the trigger shows the fire canvas and hands over to a timed sequence, with started_ as
 * the latch between them. The collider stays enabled through the wait, so its flag alone would not
 * stop a second start.
 */
#include "game/jobs/OffCanvasBombeiro.h"

#include "game/jobs/JobVehicleStop.h"
#include "game/platform/GameObject.h"

namespace game {

void OffCanvasBombeiro::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, CanvasAtivar, LocalDesativar, ColliderAtual, Bombeiro, Empty, TerminaOcorrencia);
}

void OffCanvasBombeiro::operations(vg::Operations<OffCanvasBombeiro>& ops) {
  ops("AvisoOcorrencia", &OffCanvasBombeiro::AvisoOcorrencia);
}

void OffCanvasBombeiro::onTriggerStay(vg::Collider& other) {
  if (started_ || !ColliderAtual->enabled() || !jobVehicleStandsStill(other, *Bombeiro)) return;
  // Set before the sequence starts and not cleared by this class, so later stay calls return at
  // the first check.
  started_ = true;
  CanvasAtivar->setActive(true);
  LocalDesativar->setActive(false);
  startSequence("AvisoOcorrencia");
}

vg::Sequence OffCanvasBombeiro::AvisoOcorrencia() {
  Empty->setActive(true);
  co_await vg::Wait(kFightSeconds);
  ColliderAtual->setEnabled(false);
  if (!Bombeiro->gameObject().activeInHierarchy()) co_return;  // the shift ended meanwhile
  TerminaOcorrencia->setActive(true);
}

}  // namespace game
