#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// The save state, the money display and the savers of scene objects.
void registerStateClasses(vg::ClassRegistry& registry);
}  // namespace game
