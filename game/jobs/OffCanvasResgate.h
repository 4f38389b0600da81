#pragma once
// One rescue point: once the ambulance stands still in it, the rescue canvas comes and the
// marker goes; the collider goes off at once, so the point answers this one time, and 4
// seconds later the hospital's icon, prompt and route come on, even if the ambulance drove
// off meanwhile.
#include "game/ads/AdManager.h"
#include "game/navigation/ExemploGPS.h"
#include "game/places/OffCanvasComVelocidade.h"
#include "game/platform/Component.h"
#include "game/platform/Physics.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

class OffCanvasResgate : public vg::Component {
  VG_COMPONENT(OffCanvasResgate)
 public:
  vg::ObjectRef CanvasAtivar, LocalDesativar;
  vg::Ref<vg::Collider> ColliderAtual;
  vg::Ref<vg::VehicleController> Ambulancia;
  vg::ObjectRef IconeHospital;
  vg::Ref<OffCanvasComVelocidade> TriggerHospital;
  vg::Ref<ExemploGPS> CaminhoHospital;
  vg::ObjectRef Canvas;                    // not used
  vg::Ref<AdManager> GerenciadorAnuncios;  // not used

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<OffCanvasResgate>& ops);
  void onTriggerStay(vg::Collider& other) override;
  vg::Sequence AvisoOcorrencia();

  static constexpr float kBoardingSeconds = 4;
};

}  // namespace game
