#pragma once
// The police job's sign-off and its driver and reflections. The patrol itself is the picker,
// the patrol points and the station (AtivaTrabalhoAleatorio, OffCanvasPatrulha, TerminaDelegacia);
// a quit takes an arrest not handed over and the occurrence canvases with it.
#include "game/jobs/SistemaDeEmergencia.h"
#include "game/jobs/TerminaDelegacia.h"

namespace game {

class SistemaDeViatura : public SistemaDeEmergencia<TerminaDelegacia> {
  VG_COMPONENT(SistemaDeViatura)
 public:
  SistemaDeViatura();
  static void operations(vg::Operations<SistemaDeViatura>& ops) { emergencyOperations(ops); }
  static const JobNames kNames;
};

}  // namespace game
