/*
 * Serves a stop in two halves, onTriggerStay when the bus halts and onTriggerExit when it leaves,
 * while rearmar restores the waiting state. The stops work as a chain: serving one switches on the
 * next one's GPS target and, where it is set, its component.
 */
#include "game/jobs/PontoDeOnibus.h"

#include "game/jobs/UltimoPonto.h"
#include "game/platform/GameObject.h"
#include "game/platform/Culture.h"
#include "game/platform/Log.h"

namespace game {
namespace {
void show(const vg::ObjectRef& o, bool on) { o->setActive(on); }
}  // namespace

void PontoDeOnibus::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Onibus, PessoasNoPonto, PessoasProximoPonto, PessoasEntrandoNoOnibus, PathsPessoas, PortaParada,
            PortaAbre, PortaFecha, SoundPortaAbre, IconePonto, IconeProximoPonto, PontoAtual, ProximoPonto,
            TriggerAtual);
  v.field("TriggerProximo", TriggerProximo, vg::Optional);
  v.field("Desativar", Desativar, vg::Optional);
  VG_FIELDS(v, ColliderAtual, Ativar, QtdPassageiros, TxtQtdPassageiros);
}

void PontoDeOnibus::onTriggerStay(vg::Collider& other) {
  if (!other.gameObject().compareTag("Final")) return;
  const float speed = Onibus->speed();
  log().info("Speed: " + culture().floatText(speed));
  // Checked again on every stay call, so a bus that rolls in is served once it has slowed: at 1.0
  // not yet, at 0.9 it is.
  if (speed >= kParado) return;
  TxtQtdPassageiros->text = QtdPassageiros;
  ColliderAtual->setEnabled(false);
  show(PessoasNoPonto, false);
  show(PessoasProximoPonto, true);
  show(PessoasEntrandoNoOnibus, true);
  show(PathsPessoas, true);
  show(PortaAbre, true);
  SoundPortaAbre->play();
  show(PortaParada, false);
  show(PortaFecha, false);
  show(IconePonto, false);
  show(IconeProximoPonto, true);
  PontoAtual->setEnabled(false);
  ProximoPonto->setEnabled(true);
  // May be empty, as at a stop with no other after it.
  if (TriggerProximo) TriggerProximo->setEnabled(true);
  Ativar->setEnabled(true);
}

void PontoDeOnibus::onTriggerExit(vg::Collider& other) {
  if (!other.gameObject().compareTag("Final")) return;
  if (Desativar) Desativar->setEnabled(false);
  TriggerAtual->setEnabled(false);
  show(PortaAbre, false);
  show(PortaFecha, true);
  show(PathsPessoas, false);
}

// Does not touch component enabling: onTriggerExit switches TriggerAtual off, and within this
// class only a stop's TriggerProximo switches a stop component on.
void PontoDeOnibus::rearmar() {
  ColliderAtual->setEnabled(true);
  show(PessoasNoPonto, false);
  show(PessoasEntrandoNoOnibus, false);
  show(PathsPessoas, false);
  show(IconePonto, false);
  PontoAtual->setEnabled(false);
  // Serving swaps PortaParada for PortaAbre, and leaving swaps that for PortaFecha, so all three
  // are set here.
  show(PortaParada, true);
  show(PortaAbre, false);
  show(PortaFecha, false);
}

}  // namespace game
