#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// The proximity prompts of places, shops and vehicles.
void registerPlacesClasses(vg::ClassRegistry& registry);
}  // namespace game
