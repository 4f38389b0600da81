#include "game/jobs/OffCanvasPatrulha.h"

#include "game/jobs/JobVehicleStop.h"
#include "game/platform/GameObject.h"

namespace game {

void OffCanvasPatrulha::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Canvas1, Check, Onibus, LocalDesativar, ColliderAtual, GerenciadorAnuncios);
}

// The collider's own flag guards the rest of the physics step: a car touching the point with
// two colliders gets one occurrence.
void OffCanvasPatrulha::onTriggerStay(vg::Collider& other) {
  if (!ColliderAtual->enabled() || !jobVehicleStandsStill(other, *Onibus)) return;
  GerenciadorAnuncios->HideBanner();
  Canvas1->setActive(true);
  Check->CheckOcorrencia();
  LocalDesativar->setActive(false);
  ColliderAtual->setEnabled(false);
}

}  // namespace game
