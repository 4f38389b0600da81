#pragma once
// An arrest: a notice for 4 seconds, the GPS to the police station, the station's icon and
// the prisoner in the car, and the station's prompt switched on for the hand-over.
#include "game/navigation/ExemploGPS.h"
#include "game/places/OffCanvasComVelocidade.h"
#include "game/platform/Component.h"

namespace game {

class AtivadoresDelegacia : public vg::Component {
  VG_COMPONENT(AtivadoresDelegacia)
 public:
  vg::Ref<ExemploGPS> Delegacia;  // the GPS target at the station
  vg::ObjectRef AvisoDelegacia, Prisioneiro, IconeDelegacia;
  vg::Ref<OffCanvasComVelocidade> TriggerDelegacia;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<AtivadoresDelegacia>& ops);

  void AtivaDelegacia();
  vg::Sequence AvisoDelegaciacCoro();

  static constexpr float kNoticeSeconds = 4;
};

}  // namespace game
