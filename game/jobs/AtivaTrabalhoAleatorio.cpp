#include "game/jobs/AtivaTrabalhoAleatorio.h"

#include <algorithm>
#include <string>

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Random.h"

namespace game {

void AtivaTrabalhoAleatorio::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, ObjetosParaAtivar, ObjetosJaAtivadosIndex, NaoHaMaisPatrulhas, index, Randomico);
}

void AtivaTrabalhoAleatorio::operations(vg::Operations<AtivaTrabalhoAleatorio>& ops) {
  ops("RandomicoVoid", &AtivaTrabalhoAleatorio::RandomicoVoid);
}

// The draw is over the points left, not a redraw until an unused one comes up: a used list
// that holds a point twice, or a number that is no point, would otherwise never see its
// count reach the number of points and draw forever.
void AtivaTrabalhoAleatorio::RandomicoVoid() {
  const int n = static_cast<int>(ObjetosParaAtivar.size());
  std::vector<int> left;
  bool anyPoint = false;
  for (int i = 0; i < n; ++i) {
    if (!ObjetosParaAtivar[static_cast<std::size_t>(i)]) continue;  // a point destroyed meanwhile reads as empty
    anyPoint = true;
    if (std::find(ObjetosJaAtivadosIndex.begin(), ObjetosJaAtivadosIndex.end(), i) == ObjetosJaAtivadosIndex.end())
      left.push_back(i);
  }
  if (left.empty()) {
    if (!anyPoint) log().warning(kNoPoints);
    NaoHaMaisPatrulhas->setActive(true);
    return;
  }
  Randomico = left[static_cast<std::size_t>(random().range(0, static_cast<int>(left.size())))];
  index = -1;
  log().info("Index: " + std::to_string(index));
  ObjetosParaAtivar[static_cast<std::size_t>(Randomico)]->setActive(true);
  ObjetosJaAtivadosIndex.push_back(Randomico);
}

}  // namespace game
