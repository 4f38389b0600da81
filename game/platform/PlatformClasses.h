#pragma once
namespace vg {
class ClassRegistry;
// The engine's own component classes (colliders, widgets, …), for scenes to use.
void registerPlatformClasses(ClassRegistry& registry);
}  // namespace vg
