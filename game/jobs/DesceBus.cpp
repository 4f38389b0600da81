/*
 * Gives the walker its events: the base moves it and hands over each waypoint index, and one
 * switch turns that index into a turn, sounds, door swaps or the walker's end.
 */
#include "game/jobs/DesceBus.h"

#include "game/platform/GameObject.h"

namespace game {

void DesceBus::fields(vg::FieldVisitor& v) {
  // The base's fields go first, then this class's own.
  Caminhante::fields(v);
  VG_FIELDS(v, SoundPortaAberta, SoundPortaFecha, SomPassageiroAleatorio, PortaParada, PortaAberta2, PortaAberta,
            PortaFechada);
}

void DesceBus::chegouEm(int index) {
  switch (index) {
    case 8: virar(-90); break;  // towards the rear door
    case 10:
      SoundPortaAberta->play();
      PortaParada->setActive(false);
      PortaAberta2->setActive(true);
      PortaFechada->setActive(false);
      break;
    case 14: SomPassageiroAleatorio->play(); break;
    case 15:
      SoundPortaFecha->play();
      PortaAberta->setActive(false);
      PortaFechada->setActive(true);
      break;
    case 16: gameObject().setActive(false); break;
    // Other indices, such as 9 or 11 to 13, are passed without an event.
    default: break;
  }
}

}  // namespace game
