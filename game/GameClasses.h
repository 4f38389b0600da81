#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// Every component class of the game and of the engine, for scenes and scripts to name.
void registerGameClasses(vg::ClassRegistry& registry);
}  // namespace game
