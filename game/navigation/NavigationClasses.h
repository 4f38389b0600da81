#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// The GPS, its targets and authoring markers, the route drawer and the map helpers.
void registerNavigationClasses(vg::ClassRegistry& registry);
}  // namespace game
