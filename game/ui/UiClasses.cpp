#include "game/ui/UiClasses.h"

#include "game/platform/Reflection.h"
#include "game/ui/PauseMenu.h"

namespace game {

void registerUiClasses(vg::ClassRegistry& registry) { registry.add<PauseMenu>(); }

}  // namespace game
