#include "game/jobs/SistemaDeViatura.h"

#include "game/platform/GameObject.h"

namespace game {

const JobNames SistemaDeViatura::kNames{
    .driver = "PersonagemViatura", .vehicle = "Viatura", .root = "EmptyViatura", .endIcon = "IconeTerminaViatura",
    .endTrigger = "TriggerTerminaViatura", .hud = "ConfigsViatura", .pairOn = "AtivaGiroflexViatura",
    .pairOff = "DesativaGiroflexViatura", .quitButton = "TerminaViaturaButton", .menu = "CanvasOcorrenciasViatura",
    .enterTrigger = "TrigViatura", .probe = "ReflexoViatura", .attendOn = "AtivPersonViatura", .horn = false,
    .passengers = false, .placesCar = true, .drivesOnKeys = false};

SistemaDeViatura::SistemaDeViatura() : SistemaDeEmprego(kNames) {}

void SistemaDeViatura::fields(vg::FieldVisitor& v) {
  SistemaDeEmprego::fields(v);
  v.field("Entrega", Entrega, vg::Optional);
  VG_FIELDS(v, TarefaDesativar);
}

void SistemaDeViatura::cancelTask() {
  if (Entrega) Entrega->cancela();
  for (const vg::ObjectRef& o : TarefaDesativar)
    if (o) o->setActive(false);
}

void SistemaDeViatura::operations(vg::Operations<SistemaDeViatura>& ops) {
  ops("TerminaEmpregoViatura", [](SistemaDeViatura& s) { s.quit(); });
  ops(kNames.attendOn, [](SistemaDeViatura& s) { s.toggleDriver(); });
}

}  // namespace game
