#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// The needs: hunger, the hospital and alcohol.
void registerNeedsClasses(vg::ClassRegistry& registry);
}  // namespace game
