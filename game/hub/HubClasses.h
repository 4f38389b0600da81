#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// The player hub on foot, the two sets of points of interest, and the scene's copier.
void registerHubClasses(vg::ClassRegistry& registry);
}  // namespace game
