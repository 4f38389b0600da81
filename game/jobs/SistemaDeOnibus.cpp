#include "game/jobs/SistemaDeOnibus.h"

namespace game {

const JobNames SistemaDeOnibus::kNames{
    .driver = "PersonagemBus", .vehicle = "Onibus", .root = "EmptyBus", .endIcon = "IconeTerminaOnibus",
    .endTrigger = "TriggerTerminaOnibus", .hud = "ConfigsBus", .pairOn = "AtivaPortaBus",
    .pairOff = "DesativaPortaBus", .quitButton = "TerminaBusButton", .menu = "CanvasRotasOnibus",
    .enterTrigger = "TrigBus", .probe = "ReflexoOnibus", .attendOn = "AtivPersonBus", .horn = true,
    .passengers = true, .placesCar = false, .drivesOnKeys = true};

SistemaDeOnibus::SistemaDeOnibus() : SistemaDeEmprego(kNames) {}

void SistemaDeOnibus::operations(vg::Operations<SistemaDeOnibus>& ops) {
  ops("TerminaEmpregoMotorista", [](SistemaDeOnibus& s) { s.quit(); });
  ops(kNames.attendOn, [](SistemaDeOnibus& s) { s.toggleDriver(); });
}

}  // namespace game
