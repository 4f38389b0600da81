/*
 * Hands the component classes of the places to the class registry in one call.
 */
#include "game/places/PlacesClasses.h"

#include "game/places/ActivateButtonCharacter.h"
#include "game/places/AjustePositionEnter.h"
#include "game/places/DeliveryPointsOfInterest.h"
#include "game/places/InstantiateCena.h"
#include "game/places/JobPointsOfInterest.h"
#include "game/places/OffCanvas.h"
#include "game/places/OffCanvasAnim.h"
#include "game/places/OffCanvasComVelocidade.h"
#include "game/places/OffCanvasOficina.h"
#include "game/places/OffCanvasPERSON.h"
#include "game/places/Personagem_Funcoes.h"
#include "game/platform/Reflection.h"

namespace game {

void registerPlacesClasses(vg::ClassRegistry& registry) {
  // Each class is a template argument, so its header must be included above; a class left out of
  // this list still compiles, but this call does not register it.
  registry.add<OffCanvas, ActivateButtonCharacter, OffCanvasPERSON, OffCanvasAnim, OffCanvasComVelocidade,
               OffCanvasOficina, AjustePositionEnter, Personagem_Funcoes, InstantiateCena, DeliveryPointsOfInterest,
               JobPointsOfInterest>();
}

}  // namespace game
