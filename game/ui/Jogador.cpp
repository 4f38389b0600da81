/*
 * Registers the balance as a field and the adding method as a callable operation.
 */
#include "game/ui/Jogador.h"

#include "game/platform/Reflection.h"

namespace game {

void Jogador::fields(vg::FieldVisitor& v) { VG_FIELDS(v, dinheiro); }

void Jogador::operations(vg::Operations<Jogador>& ops) { ops("AdicionarDinDin", &Jogador::AdicionarDinDin); }

}  // namespace game
