#pragma once
// A passenger alighting at the line's last stop: down the aisle, a turn to the rear door,
// which opens at waypoint 10, a word on the way out, the door closed behind at 15, and gone
// at 16.
#include "game/jobs/Caminhante.h"
#include "game/platform/audio/AudioSource.h"

namespace game {

class DesceBus : public Caminhante {
  VG_COMPONENT(DesceBus)
 public:
  vg::Ref<vg::AudioSource> SoundPortaAberta, SoundPortaFecha, SomPassageiroAleatorio;
  vg::ObjectRef PortaParada, PortaAberta2, PortaAberta, PortaFechada;

  void fields(vg::FieldVisitor& v) override;

 protected:
  void chegouEm(int index) override;
};

}  // namespace game
