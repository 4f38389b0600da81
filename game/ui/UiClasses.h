#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// The graphics settings, the game's cameras, the HUD's utilities and the key bindings.
void registerUiClasses(vg::ClassRegistry& registry);
}  // namespace game
