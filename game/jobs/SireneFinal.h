#pragma once
// The signal near a line's last stop: as the bus's stop sensor ("Final") comes in, the
// signal sounds, the seated passengers give way to the ones who will alight, and the rear
// door's walkers, their paths and the last stop's trigger show.
#include <array>

#include "game/jobs/GatilhoDaLinha.h"
#include "game/platform/Ref.h"
#include "game/platform/audio/AudioSource.h"

namespace game {

class SireneFinal : public GatilhoDaLinha {
  VG_COMPONENT(SireneFinal)
 public:
  vg::Ref<vg::AudioSource> Sirene;
  vg::ObjectRef PersonagensPraDescer, PersonagensSentados, EmptyDasPortasTraseiras, TriggerFinal, PortaTraseiraAbre,
      PathPraDescer;
  std::array<vg::ObjectRef, 15> Passageiros;  // the seated figures; a bus may seat fewer

  void fields(vg::FieldVisitor& v) override;
  void onTriggerEnter(vg::Collider& other) override;
  // Before the bus comes: nobody seated yet, the alighting walkers, their paths and the
  // last stop hidden.
  void rearmar() override;
};

}  // namespace game
