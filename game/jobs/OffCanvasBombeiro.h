#pragma once
// One fire point: once the fire engine stands still in it, the fire canvas and the fighting
// figure come and the marker goes; a second later the finish button shows and the collider
// goes off. The sequence starts once: the engine standing there through that second must not
// start it again, or the finish could come back after it was pressed and pay twice.
#include "game/platform/Component.h"
#include "game/platform/Physics.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

class OffCanvasBombeiro : public vg::Component {
  VG_COMPONENT(OffCanvasBombeiro)
 public:
  vg::ObjectRef CanvasAtivar, LocalDesativar;
  vg::Ref<vg::Collider> ColliderAtual;
  vg::Ref<vg::VehicleController> Bombeiro;
  vg::ObjectRef Empty;              // shown while the fire is fought
  vg::ObjectRef TerminaOcorrencia;  // the finish button

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<OffCanvasBombeiro>& ops);
  void onTriggerStay(vg::Collider& other) override;
  vg::Sequence AvisoOcorrencia();

  static constexpr float kFightSeconds = 1;

 private:
  bool started_ = false;
};

}  // namespace game
