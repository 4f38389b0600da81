/*
 * Stopping the ambulance in the point starts a sequence that, after the boarding wait, switches on
 * the way to the hospital. The collider's enabled flag is the only latch between the two steps.
 */
#include "game/jobs/OffCanvasResgate.h"

#include "game/jobs/JobVehicleStop.h"
#include "game/platform/GameObject.h"

namespace game {

void OffCanvasResgate::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, CanvasAtivar, LocalDesativar, ColliderAtual, Ambulancia, IconeHospital, TriggerHospital,
            CaminhoHospital);
  // This class reads neither of these two, so leaving them empty changes nothing here.
  v.field("Canvas", Canvas, vg::Optional);
  v.field("GerenciadorAnuncios", GerenciadorAnuncios, vg::Optional);
}

void OffCanvasResgate::operations(vg::Operations<OffCanvasResgate>& ops) {
  ops("AvisoOcorrencia", &OffCanvasResgate::AvisoOcorrencia);
}

void OffCanvasResgate::onTriggerStay(vg::Collider& other) {
  if (!ColliderAtual->enabled() || !jobVehicleStandsStill(other, *Ambulancia)) return;
  CanvasAtivar->setActive(true);
  LocalDesativar->setActive(false);
  startSequence("AvisoOcorrencia");
}

vg::Sequence OffCanvasResgate::AvisoOcorrencia() {
  // Comes before the wait, since stay calls keep arriving while the ambulance stands here and the
  // enabled check turns them away.
  ColliderAtual->setEnabled(false);
  co_await vg::Wait(kBoardingSeconds);
  // A quit within the 4 seconds took the ambulance away: the hospital must not wait for the
  // own car.
  if (!Ambulancia->gameObject().activeInHierarchy()) co_return;
  IconeHospital->setActive(true);
  TriggerHospital->setEnabled(true);
  CaminhoHospital->setEnabled(true);
}

}  // namespace game
