/*
 * Turns key presses into light states each frame while EstaNoCarro is set. The two indicators
 * share the counter Contagem, which works because switching either one clears the other's flag.
 */
#include "game/vehicles/Luzes.h"

#include "game/platform/GameObject.h"
#include "game/platform/Input.h"

namespace game {

void Luzes::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Tempo, LuzPiscaEsq, LuzPiscaDir, LuzFarol, LuzFreio, LigDeslPiscaDir, LigDeslPiscaEsq, LigDeslLuzes,
               LuzReLigada, Contagem, EstaNoCarro);
}

void Luzes::start() {
  LigDeslPiscaDir = false;
  LigDeslPiscaEsq = false;
  EstaNoCarro = true;
  LigDeslLuzes = false;
}

// Dark for the first half of the period, lit for the rest, dark again at its end.
void Luzes::blink(vg::GameObject& light) {
  Contagem += 1;
  // With Tempo at 50, counts 1 to 25 leave the light dark, 26 to 49 light it, and 50 darkens it
  // again.
  if (Contagem > static_cast<float>(Tempo / 2)) light.setActive(true);
  if (Contagem >= static_cast<float>(Tempo)) light.setActive(false);
}

void Luzes::update() {
  if (!EstaNoCarro) return;
  const vg::Input& in = input();

  // The reset waits for the frame after the period ends, so blink still sees the full count and
  // turns the light off.
  if (Contagem >= static_cast<float>(Tempo)) Contagem = 0;
  if (in.virtualKeyDown("Q")) {
    Contagem = 0;
    LigDeslPiscaDir = false;
    LigDeslPiscaEsq = !LigDeslPiscaEsq;
  }
  if (in.virtualKeyDown("E")) {
    Contagem = 0;
    LigDeslPiscaDir = !LigDeslPiscaDir;
    LigDeslPiscaEsq = false;
  }
  if (LigDeslPiscaDir) blink(*LuzPiscaDir);
  if (LigDeslPiscaEsq) blink(*LuzPiscaEsq);
  // An indicator switched off while lit no longer reaches blink, so it is darkened here.
  if (!LigDeslPiscaDir) LuzPiscaDir->setActive(false);
  if (!LigDeslPiscaEsq) LuzPiscaEsq->setActive(false);

  LuzFreio->setActive(in.virtualKey("S"));

  if (in.virtualKeyDown("L")) LuzFarol->setActive(!LuzFarol->activeSelf());
}

}  // namespace game
