#pragma once
// Which model family the driven car belongs to. The player drives the garage car chosen
// last (DataGame::SelectionIndexCar); five of the garage's cars are the models with shops
// of their own, every other car is the base model. Only the shop copy of the driven car's
// model acts: copies over the same menu would otherwise fight every frame.
#include <array>

#include "game/state/DataGame.h"

namespace game {

struct CarModels {
  // Garage car index (0-based) → model family (0 base, 1 EVOQUE, 2 FOX, 3 KOMBI, 4 SAVEIRO,
  // 5 SW4, as DataGame::kFamilySuffix).
  static constexpr std::array<int, 14> kFamilyOfCar{0, 2, 0, 4, 0, 3, 0, 0, 1, 0, 0, 0, 5, 0};
  static int drivenFamily() {
    const int car = DataGame::SelectionIndexCar;
    return car >= 0 && car < static_cast<int>(kFamilyOfCar.size()) ? kFamilyOfCar[car] : 0;
  }
};

}  // namespace game
