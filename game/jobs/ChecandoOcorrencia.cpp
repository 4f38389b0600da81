/*
 * Runs one check as a timed sequence: CheckOcorrencia starts it, the panel is shown, and after the
 * wait the draw switches on one entry of the list.
 */
#include "game/jobs/ChecandoOcorrencia.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Random.h"

namespace game {

void ChecandoOcorrencia::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Viatura, Empty, CanvasDesativar, Aleatorios, Randomico);
}

void ChecandoOcorrencia::operations(vg::Operations<ChecandoOcorrencia>& ops) {
  using C = ChecandoOcorrencia;
  ops("CheckOcorrencia", &C::CheckOcorrencia);
  ops("ChecagemOcorrencia", &C::ChecagemOcorrencia);
  ops("AtivaObjAleatorio", &C::AtivaObjAleatorio);
}

// Started by name, so this string has to stay equal to the one operations() gives the sequence.
void ChecandoOcorrencia::CheckOcorrencia() { startSequence("ChecagemOcorrencia"); }

vg::Sequence ChecandoOcorrencia::ChecagemOcorrencia() {
  Empty->setActive(true);
  co_await vg::Wait(kCheckSeconds);
  Viatura->setEngine(false);
  CanvasDesativar->setActive(false);
  AtivaObjAleatorio();
}

void ChecandoOcorrencia::AtivaObjAleatorio() {
  // An empty list has no index to draw, so it leaves Randomico as it was.
  if (Aleatorios.empty()) {
    log().warning(kNoOutcomes);
    return;
  }
  Randomico = random().range(0, static_cast<int>(Aleatorios.size()));
  // An empty slot can be drawn: Randomico then holds its index but nothing is shown.
  if (const vg::ObjectRef& outcome = Aleatorios[static_cast<std::size_t>(Randomico)]) outcome->setActive(true);
}

}  // namespace game
