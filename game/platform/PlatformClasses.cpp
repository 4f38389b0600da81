#include "game/platform/PlatformClasses.h"

#include "game/platform/Physics.h"
#include "game/platform/ui/Widgets.h"

namespace vg {

void registerPlatformClasses(ClassRegistry& registry) {
  registry.add<Rigidbody>();
  registry.add<Collider>();
  registry.add<Canvas>();
  registry.add<RectTransform>();
  registry.add<Button>();
  registry.add<Text>();
  registry.add<Image>();
  registry.add<Slider>();
}

}  // namespace vg
