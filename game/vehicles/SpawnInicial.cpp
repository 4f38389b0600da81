/*
 * Places the car at a starting point chosen by button or by named operation. One table describes
 * the places, and fields, operations and start all walk it, so a place's names, members and
 * heading stay together in one row. Both kinds of choice end in spawnAt with the row's index.
 */
#include "game/vehicles/SpawnInicial.h"

#include "game/platform/GameObject.h"
#include "game/platform/Transform.h"
#include "game/platform/ui/BindClick.h"

namespace game {

const std::array<SpawnInicial::Place, SpawnInicial::kPlaces>& SpawnInicial::places() {
  // The order of this table is the order in which the buttons are bound.
  using S = SpawnInicial;
  // Built on the first call and kept, so the references handed out stay valid.
  static const std::array<Place, kPlaces> table{{
      {"Garagem", "SpawnGaragem", "SpawnGaragemm", &S::Garagem, &S::SpawnGaragem, -163},
      {"DirectionGaz", "SpawnDirectionGaz", "SpawnDirectionGazz", &S::DirectionGaz, &S::SpawnDirectionGaz, 90},
      {"MPConstrucoes", "SpawnMPConstrucoes", "SpawnMPConstrucoess", &S::MPConstrucoes, &S::SpawnMPConstrucoes, -90},
      {"KovaEntregas", "SpawnKovaEntregas", "SpawnKovaEntregass", &S::KovaEntregas, &S::SpawnKovaEntregas, 90},
      {"PortoLogs", "SpawnPortoLogs", "SpawnPortoLogss", &S::PortoLogs, &S::SpawnPortoLogs, 90},
      {"Mercado", "SpawnMercado", "SpawnMercadoo", &S::Mercado, &S::SpawnMercado, 180},
      {"Bombeiros", "SpawnBombeiros", "SpawnBombeiross", &S::Bombeiros, &S::SpawnBombeiros, 90},
      {"Ambulancia", "SpawnAmbulancia", "SpawnAmbulanciass", &S::Ambulancia, &S::SpawnAmbulancia, 0},
      {"Caminhao", "SpawnCaminhao", "SpawnCaminhoess", &S::Caminhao, &S::SpawnCaminhao, -90},
      {"Onibus", "SpawnOnibus", "SpawnOnibuss", &S::Onibus, &S::SpawnOnibus, 90},
  }};
  return table;
}

void SpawnInicial::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Carro, TelaSpawn, GerenciadorAnuncios);
  // Declaration order: the first six places' positions, their buttons, then the last four.
  for (int i = 0; i < 6; ++i) v.field(places()[i].position, this->*places()[i].positionField);
  // The split at 6 keeps the visiting order: Garagem to Mercado come first, then the rows from
  // Bombeiros on. Moving a row across that boundary changes the order in which its fields are
  // visited.
  for (int i = 0; i < 6; ++i) v.field(places()[i].button, this->*places()[i].buttonField);
  for (int i = 6; i < kPlaces; ++i) v.field(places()[i].position, this->*places()[i].positionField);
  for (int i = 6; i < kPlaces; ++i) v.field(places()[i].button, this->*places()[i].buttonField);
}

void SpawnInicial::operations(vg::Operations<SpawnInicial>& ops) {
  // The index is captured by value, so each operation keeps its own row after the loop moves on.
  for (int i = 0; i < kPlaces; ++i) ops.add(places()[i].handler, [i](SpawnInicial& s) { s.spawnAt(i); });
}

void SpawnInicial::start() {
  for (int i = 0; i < kPlaces; ++i)
    vg::bindClick(this->*places()[i].buttonField, *this, [i](SpawnInicial& s) { s.spawnAt(i); });
}

void SpawnInicial::spawnAt(int place) {
  // The index is used unchecked; the operations and buttons take theirs from loops over the table.
  const Place& p = places()[place];
  vg::Transform& car = Carro->transform();
  car.setPosition(this->*p.positionField);
  TelaSpawn->setActive(false);
  // The angles are set outright, not added to the old ones: Garagem gives -163 for the heading and
  // 0 for the other two, whatever the car's rotation was before.
  car.setEulerAngles({0, p.heading, 0});
  GerenciadorAnuncios->setEnabled(true);
}

}  // namespace game
