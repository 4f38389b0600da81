/*
 * Registers the needs' component types with the class registry in one call, listed by type.
 */
#include "game/needs/NeedsClasses.h"

#include "game/needs/BebidaAlcoolica.h"
#include "game/needs/SistemaFome.h"
#include "game/needs/SistemaHospital.h"
#include "game/platform/Reflection.h"

namespace game {

void registerNeedsClasses(vg::ClassRegistry& registry) {
  registry.add<SistemaFome, SistemaHospital, BebidaAlcoolica>();
}

}  // namespace game
