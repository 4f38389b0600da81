#pragma once
// A bus stop of a line: when the bus's stop sensor ("Final") stays in it with the bus
// standing still (below 1 km/h), the stop serves the bus once: the counter shows this stop's
// text, the front door opens, the waiting people walk in, and the next stop's figures, map
// icon and GPS target take over. Leaving closes the door and hides the walkers' paths.
// Served, its collider stays off until the line begins again.
#include <string>

#include "game/jobs/ParteDaLinha.h"
#include "game/navigation/ExemploGPS.h"
#include "game/platform/Component.h"
#include "game/platform/Physics.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

class UltimoPonto;

class PontoDeOnibus : public vg::Component, public ParteDaLinha {
  VG_COMPONENT(PontoDeOnibus)
 public:
  vg::Ref<vg::VehicleController> Onibus;
  vg::ObjectRef PessoasNoPonto, PessoasProximoPonto, PessoasEntrandoNoOnibus, PathsPessoas;
  vg::ObjectRef PortaParada, PortaAbre, PortaFecha;
  vg::Ref<vg::AudioSource> SoundPortaAbre;
  vg::ObjectRef IconePonto, IconeProximoPonto;
  vg::Ref<ExemploGPS> PontoAtual, ProximoPonto;
  vg::Ref<PontoDeOnibus> TriggerAtual, TriggerProximo, Desativar;  // the next and the one to switch off may be none
  vg::Ref<vg::Collider> ColliderAtual;
  vg::Ref<UltimoPonto> Ativar;
  std::string QtdPassageiros;
  vg::Ref<vg::Text> TxtQtdPassageiros;

  void fields(vg::FieldVisitor& v) override;
  void onTriggerStay(vg::Collider& other) override;
  void onTriggerExit(vg::Collider& other) override;
  // Waiting again: collider on, nobody shown, icon and GPS target off (the line's begin or
  // the previous stop shows them).
  void rearmar() override;

  static constexpr float kParado = 1;  // km/h: below it the bus stands still
};

}  // namespace game
