#pragma once
// The hand-over at the police station: the station prompt's button pays 100 (there is no
// doubled fee here), the prisoner, the station's icon, prompt and route go and the patrol
// menu comes back. It pays only while a prisoner is aboard: a second press pays nothing.
#include "game/navigation/ExemploGPS.h"
#include "game/places/OffCanvasComVelocidade.h"
#include "game/platform/Component.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class TerminaDelegacia : public vg::Component {
  VG_COMPONENT(TerminaDelegacia)
 public:
  vg::ObjectRef DesativaCanvas, Prisioneiro, AtivaCanvasPatrulha, IconeDelegacia;
  vg::Ref<OffCanvasComVelocidade> TriggerDelegacia;
  vg::Ref<ExemploGPS> GPSDelegacia;
  vg::Ref<vg::Button> TerminaDelegaciaBTN;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<TerminaDelegacia>& ops);
  void start() override;

  void TerminaDelegaciaVoid();
  // The job ends with a prisoner still aboard: the arrest goes with it, unpaid, so that the
  // station's prompt does not wait for the own car.
  void cancela();

  static constexpr float kFee = 100;
};

}  // namespace game
