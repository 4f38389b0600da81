/*
 * Adds the boarding actions to the walk of Caminhante: chegouEm maps a waypoint index to a sound,
 * a door change, a turn or the seated figure, and an index without a case has no effect.
 */
#include "game/jobs/Passageiro.h"

#include "game/platform/GameObject.h"

namespace game {

void Passageiro::fields(vg::FieldVisitor& v) {
  Caminhante::fields(v);
  VG_FIELDS(v, Rotacoes, PersonagemSentado, SomCatraca, SoundPortaFecha, PortaAberta, PortaFechada);
}

void Passageiro::chegouEm(int index) {
  switch (index) {
    case 3:  // inside: the door closes behind
      SoundPortaFecha->play();
      PortaAberta->setActive(false);
      PortaFechada->setActive(true);
      break;
    case 5: virar(-90); break;  // into the aisle
    case 7: SomCatraca->play(); break;
    case 9: PersonagemSentado->setActive(true); break;
    default: break;
  }
}

}  // namespace game
