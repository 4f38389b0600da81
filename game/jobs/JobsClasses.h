#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// The jobs: the job vehicles and the job components.
void registerJobsClasses(vg::ClassRegistry& registry);
}  // namespace game
