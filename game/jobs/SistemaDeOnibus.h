#pragma once
// The bus job's sign-off and its driver and reflections; the lines and stops come with their own component steps.
#include "game/jobs/SistemaDeEmprego.h"

namespace game {

class SistemaDeOnibus : public SistemaDeEmprego {
  VG_COMPONENT(SistemaDeOnibus)
 public:
  SistemaDeOnibus();
  static void operations(vg::Operations<SistemaDeOnibus>& ops);
  static const JobNames kNames;
};

}  // namespace game
