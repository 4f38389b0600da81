#include "game/places/PlacesClasses.h"

#include "game/places/ActivateButtonCharacter.h"
#include "game/places/OffCanvas.h"
#include "game/places/OffCanvasPERSON.h"
#include "game/platform/Reflection.h"

namespace game {

void registerPlacesClasses(vg::ClassRegistry& registry) {
  registry.add<OffCanvas>();
  registry.add<ActivateButtonCharacter>();
  registry.add<OffCanvasPERSON>();
}

}  // namespace game
