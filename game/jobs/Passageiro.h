#pragma once
// A passenger boarding the bus at a stop: through the front door (which closes behind the
// walkers at waypoint 3), a turn into the aisle, the turnstile, and a seat where its seated
// figure takes its place.
#include <vector>

#include "game/jobs/Caminhante.h"
#include "game/platform/audio/AudioSource.h"

namespace game {

class Passageiro : public Caminhante {
  VG_COMPONENT(Passageiro)
 public:
  std::vector<vg::Vec3> Rotacoes;  // kept for the scene; the turns are fixed
  vg::ObjectRef PersonagemSentado;
  vg::Ref<vg::AudioSource> SomCatraca, SoundPortaFecha;
  vg::ObjectRef PortaAberta, PortaFechada;

  void fields(vg::FieldVisitor& v) override;

 protected:
  void chegouEm(int index) override;
};

}  // namespace game
