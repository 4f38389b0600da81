#pragma once
// The police job's sign-off and its driver and reflections. The patrol itself is the picker,
// the patrol points and the station (AtivaTrabalhoAleatorio, OffCanvasPatrulha, TerminaDelegacia);
// a quit takes an arrest not handed over and the occurrence canvases with it.
#include <vector>

#include "game/jobs/SistemaDeEmprego.h"
#include "game/jobs/TerminaDelegacia.h"

namespace game {

class SistemaDeViatura : public SistemaDeEmprego {
  VG_COMPONENT(SistemaDeViatura)
 public:
  SistemaDeViatura();
  // What a quit takes with it: an arrest not handed over, and the task's canvases still shown.
  vg::Ref<TerminaDelegacia> Entrega;
  std::vector<vg::ObjectRef> TarefaDesativar;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<SistemaDeViatura>& ops);
  static const JobNames kNames;

 protected:
  void cancelTask() override;
};

}  // namespace game
