#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// The start screen, the garage, the dealership, the player's car and its companions, the
// fuel stations, the lights and the speed cameras.
void registerVehiclesClasses(vg::ClassRegistry& registry);
}  // namespace game
