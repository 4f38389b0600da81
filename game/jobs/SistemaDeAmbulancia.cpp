/*
 * Supplies the table of names and switches that the shared job base is constructed with; the
 * behaviour itself comes from the base classes.
 */
#include "game/jobs/SistemaDeAmbulancia.h"

namespace game {

// Designated initialisers must follow the member order of JobNames, so a new entry goes at its
// declared place.
const JobNames SistemaDeAmbulancia::kNames{
    .driver = "PersonagemAmbulancia", .vehicle = "Ambulancia", .root = "EmptyAmbulancia",
    .endIcon = "IconeTerminaAmbulancia", .endTrigger = "TriggerTerminaAmbulancia", .hud = "ConfigsAmbulancia",
    .pairOn = "AtivaGiroflexViatura", .pairOff = "DesativaGiroflexViatura", .quitButton = "TerminaAmbulanciaButton",
    .menu = "CanvasResgateAmbulancia", .enterTrigger = "TrigAmbulancia", .probe = "ReflexoAmbulancia",
    .attendOn = "AtivPersonAmbulancia", .horn = false, .passengers = false, .placesCar = true, .drivesOnKeys = false};

SistemaDeAmbulancia::SistemaDeAmbulancia() : SistemaDeEmergencia(kNames) {}

}  // namespace game
