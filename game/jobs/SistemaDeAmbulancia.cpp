#include "game/jobs/SistemaDeAmbulancia.h"

#include "game/platform/GameObject.h"

namespace game {

const JobNames SistemaDeAmbulancia::kNames{
    .driver = "PersonagemAmbulancia", .vehicle = "Ambulancia", .root = "EmptyAmbulancia",
    .endIcon = "IconeTerminaAmbulancia", .endTrigger = "TriggerTerminaAmbulancia", .hud = "ConfigsAmbulancia",
    .pairOn = "AtivaGiroflexViatura", .pairOff = "DesativaGiroflexViatura", .quitButton = "TerminaAmbulanciaButton",
    .menu = "CanvasResgateAmbulancia", .enterTrigger = "TrigAmbulancia", .probe = "ReflexoAmbulancia",
    .attendOn = "AtivPersonAmbulancia", .horn = false, .passengers = false, .placesCar = true, .drivesOnKeys = false};

SistemaDeAmbulancia::SistemaDeAmbulancia() : SistemaDeEmprego(kNames) {}

void SistemaDeAmbulancia::fields(vg::FieldVisitor& v) {
  SistemaDeEmprego::fields(v);
  v.field("Entrega", Entrega, vg::Optional);
  VG_FIELDS(v, TarefaDesativar);
}

void SistemaDeAmbulancia::cancelTask() {
  if (Entrega) Entrega->cancela();
  for (const vg::ObjectRef& o : TarefaDesativar)
    if (o) o->setActive(false);
}

void SistemaDeAmbulancia::operations(vg::Operations<SistemaDeAmbulancia>& ops) {
  ops("TerminaEmpregoViatura", [](SistemaDeAmbulancia& s) { s.quit(); });
  ops(kNames.attendOn, [](SistemaDeAmbulancia& s) { s.toggleDriver(); });
}

}  // namespace game
