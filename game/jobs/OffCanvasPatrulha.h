#pragma once
// The trigger of one patrol point: once the patrol car stands still in it, the banner goes,
// the occurrence canvas comes, the point's check starts and its marker and collider go off.
// Nothing switches the collider on again, so a point is served once per scene load.
#include "game/ads/AdManager.h"
#include "game/jobs/ChecandoOcorrencia.h"
#include "game/platform/Component.h"
#include "game/platform/Physics.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

class OffCanvasPatrulha : public vg::Component {
  VG_COMPONENT(OffCanvasPatrulha)
 public:
  vg::ObjectRef Canvas1;  // the occurrence canvas
  vg::Ref<ChecandoOcorrencia> Check;
  vg::Ref<vg::VehicleController> Onibus;  // the patrol car, whose speed counts
  vg::ObjectRef LocalDesativar;           // the point's marker
  vg::Ref<vg::Collider> ColliderAtual;
  vg::Ref<AdManager> GerenciadorAnuncios;

  void fields(vg::FieldVisitor& v) override;
  void onTriggerStay(vg::Collider& other) override;
};

}  // namespace game
