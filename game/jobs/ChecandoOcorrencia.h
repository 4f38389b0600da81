#pragma once
// The look into one patrol point's occurrence: the checking panel for 4 seconds, then the
// patrol car's engine cut, the panel's canvas gone and one of the point's outcomes drawn
// evenly (an arrest, a false alarm, a warning: the scene says what each one offers).
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

class ChecandoOcorrencia : public vg::Component {
  VG_COMPONENT(ChecandoOcorrencia)
 public:
  vg::Ref<vg::VehicleController> Viatura;
  vg::ObjectRef Empty;            // the checking panel
  vg::ObjectRef CanvasDesativar;  // hidden when the check ends
  std::vector<vg::ObjectRef> Aleatorios;  // the outcomes, inactive until drawn
  int Randomico = 0;  // the outcome last drawn

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<ChecandoOcorrencia>& ops);

  void CheckOcorrencia();
  vg::Sequence ChecagemOcorrencia();
  void AtivaObjAleatorio();

  static constexpr float kCheckSeconds = 4;
  static constexpr const char* kNoOutcomes = "ChecandoOcorrencia: a lista de objetos está vazia";
};

}  // namespace game
