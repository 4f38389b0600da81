#pragma once
// The last stop of a line: with the bus's stop sensor ("Final") standing still in it, the
// GPS and the map icon move on to the line's end, whose pay prompt is switched on, the
// alighting passengers set off and the counter shows this stop's text. It repeats that on
// every stay until the line is paid; then it rests until the line begins again.
#include <array>
#include <string>

#include "game/jobs/DesceBus.h"
#include "game/jobs/ParteDaLinha.h"
#include "game/navigation/ExemploGPS.h"
#include "game/places/OffCanvasComVelocidade.h"
#include "game/platform/Component.h"
#include "game/platform/render/Animator.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

class UltimoPonto : public vg::Component, public ParteDaLinha {
  VG_COMPONENT(UltimoPonto)
 public:
  vg::Ref<vg::VehicleController> Onibus;
  vg::ObjectRef IconePonto, IconeProximoPonto;
  vg::Ref<ExemploGPS> PontoAtual, ProximoPonto;
  vg::Ref<OffCanvasComVelocidade> TriggerTerminaGaragem;
  vg::Ref<vg::Text> TxtQtdPassageiros;
  std::string QtdPassageiros;
  // Up to eight alighting walkers and their animators; a line may have fewer.
  std::array<vg::Ref<DesceBus>, 8> Passageiros;
  std::array<vg::Ref<vg::Animator>, 8> AnimPassageiros;
  vg::Ref<vg::Component> Desativar;  // not used

  void fields(vg::FieldVisitor& v) override;
  void onTriggerStay(vg::Collider& other) override;
  void rearmar() override;
  // The line was paid: standing here again switches nothing on.
  void desarmar() { armado_ = false; }
  bool armado() const { return armado_; }

 private:
  bool armado_ = true;
};

}  // namespace game
