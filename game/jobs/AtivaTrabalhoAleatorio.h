#pragma once
// The random picker of a job's points (the patrol points, the rescue calls, the fires): each
// call switches on one point never picked before, drawn evenly among those left; once every
// point was picked a call only shows the no-more notice. The picks are not saved, so a scene
// load starts over.
#include <vector>

#include "game/platform/Component.h"

namespace game {

class AtivaTrabalhoAleatorio : public vg::Component {
  VG_COMPONENT(AtivaTrabalhoAleatorio)
 public:
  std::vector<vg::ObjectRef> ObjetosParaAtivar;  // the points, inactive until picked
  std::vector<int> ObjetosJaAtivadosIndex;       // the points picked, in picking order
  vg::ObjectRef NaoHaMaisPatrulhas;               // the notice once every point was picked
  int index = -1;     // the drawn point's place in the used list: -1 after a pick
  int Randomico = 0;  // the point last drawn

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<AtivaTrabalhoAleatorio>& ops);

  void RandomicoVoid();

  static constexpr const char* kNoPoints = "AtivaTrabalhoAleatorio: no points to pick from";
};

}  // namespace game
