/*
 * Hands the bus over from a line's last stop to the pay point at its end. While armado_ is set,
 * each stay of the bus's sensor at low speed switches this stop off and the line's end on.
 * SistemaDeOnibus calls desarmar once the line is paid and rearmar before it begins again.
 */
#include "game/jobs/UltimoPonto.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {
namespace {
constexpr const char* kPassageiros[] = {"Passageiro1", "Passageiro2", "Passageiro3", "Passageiro4",
                                        "Passageiro5", "Passageiro6", "Passageiro7", "Passageiro8"};
constexpr const char* kAnimadores[] = {"AnimPassageiro1", "AnimPassageiro2", "AnimPassageiro3", "AnimPassageiro4",
                                       "AnimPassageiro5", "AnimPassageiro6", "AnimPassageiro7", "AnimPassageiro8"};
}  // namespace

void UltimoPonto::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Onibus, IconePonto, IconeProximoPonto, PontoAtual, ProximoPonto, TriggerTerminaGaragem,
            TxtQtdPassageiros, QtdPassageiros);
  for (std::size_t i = 0; i < Passageiros.size(); ++i)
    v.field(kPassageiros[i], Passageiros[i], vg::Optional);
  for (std::size_t i = 0; i < AnimPassageiros.size(); ++i)
    v.field(kAnimadores[i], AnimPassageiros[i], vg::Optional);
  v.field("Desativar", Desativar, vg::Optional);
}

void UltimoPonto::onTriggerStay(vg::Collider& other) {
  // A speed below 1 counts as standing: 0.9 goes on, exactly 1 returns.
  if (!armado_ || !other.gameObject().compareTag("Final") || Onibus->speed() >= 1) return;
  IconePonto->setActive(false);
  PontoAtual->setEnabled(false);
  IconeProximoPonto->setActive(true);
  TriggerTerminaGaragem->setEnabled(true);
  ProximoPonto->setEnabled(true);
  for (auto& walker : Passageiros)
    if (walker) walker->setEnabled(true);
  for (auto& animator : AnimPassageiros)
    if (animator) animator->setEnabled(true);
  TxtQtdPassageiros->text = QtdPassageiros;
}

// Besides undoing the hand-over, this switches the stop's own icon and GPS off, because a line
// begins at its first stop, which IniciaRota switches on afterwards.
void UltimoPonto::rearmar() {
  armado_ = true;
  IconePonto->setActive(false);
  PontoAtual->setEnabled(false);
  IconeProximoPonto->setActive(false);
  ProximoPonto->setEnabled(false);
  TriggerTerminaGaragem->setEnabled(false);
  for (auto& animator : AnimPassageiros)
    if (animator) animator->setEnabled(false);
}

}  // namespace game
