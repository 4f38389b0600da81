#pragma once
// The ambulance job's sign-off and its driver and reflections. The fire brigade is a second
// one of these, set up with the fire engine's objects (Empregos/Bombeiro in the city). The calls
// themselves are the picker, the rescue or fire points and their pay (TerminaChamado).
#include <vector>

#include "game/jobs/SistemaDeEmprego.h"
#include "game/jobs/TerminaChamado.h"

namespace game {

class SistemaDeAmbulancia : public SistemaDeEmprego {
  VG_COMPONENT(SistemaDeAmbulancia)
 public:
  SistemaDeAmbulancia();
  // What a quit takes with it: a call not ended, and the task's canvases still shown.
  vg::Ref<TerminaChamado> Entrega;
  std::vector<vg::ObjectRef> TarefaDesativar;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<SistemaDeAmbulancia>& ops);
  static const JobNames kNames;

 protected:
  void cancelTask() override;
};

}  // namespace game
