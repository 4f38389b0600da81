#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// The proximity prompts, the player hub on foot with its places, the two sets of points of
// interest, and the scene's copier.
void registerPlacesClasses(vg::ClassRegistry& registry);
}  // namespace game
