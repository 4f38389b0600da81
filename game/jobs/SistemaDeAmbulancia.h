#pragma once
// The ambulance job's sign-off and its driver and reflections. The fire brigade is a second
// one of these, set up with the fire engine's objects (Empregos/Bombeiro in the city).
#include "game/jobs/SistemaDeEmprego.h"

namespace game {

class SistemaDeAmbulancia : public SistemaDeEmprego {
  VG_COMPONENT(SistemaDeAmbulancia)
 public:
  SistemaDeAmbulancia();
  static void operations(vg::Operations<SistemaDeAmbulancia>& ops);
  static const JobNames kNames;
};

}  // namespace game
