/*
 * The bus sensor's entry switches the line from riding to alighting. For the next run, rearmar
 * turns the alighting walkers, their paths and the last stop's trigger off again and the seated
 * group on. The single figures in Passageiros are hidden by both, so a run starts with empty
 * seats.
 */
#include "game/jobs/SireneFinal.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {
namespace {
// Matched by index with the slots of Passageiros: slot 0 is Passageiro1, slot 14 is Passageiro15.
constexpr const char* kSentados[] = {"Passageiro1",  "Passageiro2",  "Passageiro3",  "Passageiro4",  "Passageiro5",
                                     "Passageiro6",  "Passageiro7",  "Passageiro8",  "Passageiro9",  "Passageiro10",
                                     "Passageiro11", "Passageiro12", "Passageiro13", "Passageiro14", "Passageiro15"};
void show(const vg::ObjectRef& o, bool on) { o->setActive(on); }
}  // namespace

void SireneFinal::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, ToDentro, Sirene, PersonagensPraDescer, PersonagensSentados, EmptyDasPortasTraseiras, TriggerFinal,
            PortaTraseiraAbre, PathPraDescer);
  for (std::size_t i = 0; i < Passageiros.size(); ++i) v.field(kSentados[i], Passageiros[i], vg::Optional);
}

void SireneFinal::onTriggerEnter(vg::Collider& other) {
  if (!other.gameObject().compareTag("Final")) return;
  ToDentro = true;
  Sirene->play();
  show(TriggerFinal, true);
  show(PersonagensPraDescer, true);
  show(EmptyDasPortasTraseiras, true);
  show(PathPraDescer, true);
  show(PersonagensSentados, false);
  show(PortaTraseiraAbre, false);
  for (auto& seated : Passageiros)
    if (seated) seated->setActive(false);
}

void SireneFinal::rearmar() {
  GatilhoDaLinha::rearmar();
  show(TriggerFinal, false);
  show(PersonagensPraDescer, false);
  show(EmptyDasPortasTraseiras, false);
  show(PathPraDescer, false);
  // On again while the single figures below go off: a figure placed under this group could not
  // show while the group stayed inactive.
  show(PersonagensSentados, true);
  for (auto& seated : Passageiros)
    if (seated) seated->setActive(false);
}

}  // namespace game
