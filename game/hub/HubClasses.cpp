/*
 * Adds the on-foot hub component, the scene copier and the delivery and job switch sets to the
 * given registry.
 */
#include "game/hub/HubClasses.h"

#include "game/hub/InstantiateCena.h"
#include "game/hub/Personagem_Funcoes.h"
#include "game/hub/PointsOfInterest.h"
#include "game/platform/Reflection.h"

namespace game {

void registerHubClasses(vg::ClassRegistry& registry) {
  registry.add<Personagem_Funcoes>();
  registry.add<InstantiateCena>();
  registry.add<DeliveryPointsOfInterest>();
  registry.add<JobPointsOfInterest>();
}

}  // namespace game
