#pragma once
// The ambulance job's sign-off and its driver and reflections. The fire brigade is a second
// one of these, set up with the fire engine's objects (Empregos/Bombeiro in the city). The calls
// themselves are the picker, the rescue or fire points and their pay (TerminaChamado); a quit
// takes a call not ended with it.
#include "game/jobs/SistemaDeEmergencia.h"
#include "game/jobs/TerminaChamado.h"

namespace game {

class SistemaDeAmbulancia : public SistemaDeEmergencia<TerminaChamado> {
  VG_COMPONENT(SistemaDeAmbulancia)
 public:
  SistemaDeAmbulancia();
  static void operations(vg::Operations<SistemaDeAmbulancia>& ops) { emergencyOperations(ops); }
  static const JobNames kNames;
};

}  // namespace game
