#pragma once
// The police job's sign-off and its driver and reflections; the patrol comes with its own steps.
#include "game/jobs/SistemaDeEmprego.h"

namespace game {

class SistemaDeViatura : public SistemaDeEmprego {
  VG_COMPONENT(SistemaDeViatura)
 public:
  SistemaDeViatura();
  static void operations(vg::Operations<SistemaDeViatura>& ops);
  static const JobNames kNames;
};

}  // namespace game
