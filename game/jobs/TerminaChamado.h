#pragma once
// The end of a rescue at the hospital's prompt, or of a fire at its finish button: the plain
// or the doubled fee (twice the plain one), the call's canvases, icon, prompt and route gone
// and the job's menu back. It pays only while its prompt is shown, so a second press, or a
// press after the prompt went, pays nothing.
#include <vector>

#include "game/navigation/ExemploGPS.h"
#include "game/places/ProximityPrompt.h"
#include "game/platform/Component.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class TerminaChamado : public vg::Component {
  VG_COMPONENT(TerminaChamado)
 public:
  int Valor = 0;  // the plain fee, reais
  vg::Ref<vg::Button> Receber, ReceberDobrado;
  vg::ObjectRef Chamado;                 // the prompt holding the pay buttons
  std::vector<vg::ObjectRef> Desativar;  // what the call showed
  vg::Ref<ProximityPrompt> Trigger;      // the prompt's trigger, if it has one
  vg::Ref<ExemploGPS> Rota;              // the route there, if there is one
  vg::ObjectRef AtivaCanvas;             // the job's menu

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<TerminaChamado>& ops);
  void start() override;

  void TerminaChamadoVoid();     // the plain fee
  void TerminaChamadoDobrado();  // twice the plain fee
  // Pays `amount` if a call waits for it.
  void termina(float amount);
  // The job ends in the middle of a call: everything of it goes, unpaid.
  void cancela();
};

}  // namespace game
