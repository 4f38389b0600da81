#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// The start screen, the garage, the dealership and the advert manager they enable.
void registerStartAndGarageClasses(vg::ClassRegistry& registry);
// The player's car, its companions, the fuel stations, the lights, the speed cameras and
// the proximity prompts they use.
void registerCarClasses(vg::ClassRegistry& registry);
}  // namespace game
