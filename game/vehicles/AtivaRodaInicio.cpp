/*
 * Activates each object in RodasCarro at start, skipping empty references.
 */
#include "game/vehicles/AtivaRodaInicio.h"

#include "game/platform/GameObject.h"

namespace game {

void AtivaRodaInicio::start() {
  for (const auto& wheel : RodasCarro)
    if (wheel) wheel->setActive(true);
}

}  // namespace game
