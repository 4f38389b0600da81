/*
 * Supplies the police job's field names and quit options to the shared emergency job.
 */
#include "game/jobs/SistemaDeViatura.h"

namespace game {

// With placesCar set, quit moves the own car to PosCar; with drivesOnKeys off, it leaves the
// pedals and steering images alone.
const JobNames SistemaDeViatura::kNames{
    .driver = "PersonagemViatura", .vehicle = "Viatura", .root = "EmptyViatura", .endIcon = "IconeTerminaViatura",
    .endTrigger = "TriggerTerminaViatura", .hud = "ConfigsViatura", .pairOn = "AtivaGiroflexViatura",
    .pairOff = "DesativaGiroflexViatura", .quitButton = "TerminaViaturaButton", .menu = "CanvasOcorrenciasViatura",
    .enterTrigger = "TrigViatura", .probe = "ReflexoViatura", .attendOn = "AtivPersonViatura", .horn = false,
    .passengers = false, .placesCar = true, .drivesOnKeys = false};

SistemaDeViatura::SistemaDeViatura() : SistemaDeEmergencia(kNames) {}

}  // namespace game
