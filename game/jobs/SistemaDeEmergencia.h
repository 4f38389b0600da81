#pragma once
// What the police and the rescue jobs (ambulance, fire brigade) share on top of every job's
// quit: the running task a quit takes with it. Each names the same three fields, in this
// order: its hand-over (`Entrega`: the arrest at the station, the call's end at the hospital
// or the fire), the task's canvases still shown (`TarefaDesativar`) and the call picker whose
// points not reached go off (`Chamados`). Only the hand-over's kind differs between them.
#include <vector>

#include "game/jobs/AtivaTrabalhoAleatorio.h"
#include "game/jobs/SistemaDeEmprego.h"
#include "game/platform/GameObject.h"

namespace game {

template <class HandOver>
class SistemaDeEmergencia : public SistemaDeEmprego {
 public:
  vg::Ref<HandOver> Entrega;
  std::vector<vg::ObjectRef> TarefaDesativar;
  vg::Ref<AtivaTrabalhoAleatorio> Chamados;

  void fields(vg::FieldVisitor& v) override {
    SistemaDeEmprego::fields(v);
    v.field("Entrega", Entrega, vg::Optional);
    VG_FIELDS(v, TarefaDesativar);
    v.field("Chamados", Chamados, vg::Optional);
  }

  // The quit's own operation keeps the police job's name in both jobs, as their scenes bind
  // it; the driver toggle is the job's own (AtivPersonViatura, AtivPersonAmbulancia).
  template <class Job>
  static void emergencyOperations(vg::Operations<Job>& ops) {
    ops("TerminaEmpregoViatura", [](Job& s) { s.quit(); });
    ops(Job::kNames.attendOn, [](Job& s) { s.toggleDriver(); });
  }

 protected:
  explicit SistemaDeEmergencia(const JobNames& names) : SistemaDeEmprego(names) {}
  // An arrest not handed over or a call not ended goes, with the points and canvases.
  void cancelTask() override {
    if (Entrega) Entrega->cancela();
    if (Chamados) Chamados->recolhe();
    for (const vg::ObjectRef& o : TarefaDesativar)
      if (o) o->setActive(false);
  }
};

}  // namespace game
