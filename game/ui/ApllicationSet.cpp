/*
 * Sets the application's target frame rate when the component awakes.
 */
#include "game/ui/ApllicationSet.h"

#include "game/platform/Services.h"

namespace game {

void ApllicationSet::awake() { services().app.targetFrameRate = kTargetFrameRate; }

}  // namespace game
