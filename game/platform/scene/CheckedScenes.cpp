/*
 * Keeps whole scenes built, each in a world of its own, and wraps them as a scene source: a load
 * of a kept name copies its roots, while one never checked, or that copyScene() turns down, is
 * built afresh.
 */
#include "game/platform/scene/CheckedScenes.h"

namespace vg {

struct CheckedScenes::Checked {
  Checked(KeyValueStore& store, Log& log, const ClassRegistry& registry) : services(store, log), world(services, registry) {}
  // Stands before world, whose constructor takes it: members are built in this order.
  Services services;
  World world;
  std::vector<GameObject*> roots;
};

CheckedScenes::CheckedScenes(const ClassRegistry& registry, World::SceneSource source)
    : registry_(registry), source_(std::move(source)) {}

CheckedScenes::~CheckedScenes() = default;

void CheckedScenes::check(const std::string& name) {
  auto checked = std::make_unique<Checked>(store_, log_, registry_);
  checked->world.setSceneSource(source_);
  checked->roots = checked->world.buildSceneAside(name);
  // Reached only if the build did not throw; checking a name again replaces its world, ending the
  // roots handed out before.
  scenes_.insert_or_assign(name, std::move(checked));
}

const std::vector<GameObject*>* CheckedScenes::roots(const std::string& name) const {
  const auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : &it->second->roots;
}

World::SceneSource sceneSourceCopyingChecked(std::shared_ptr<const CheckedScenes> checked, World::SceneSource build) {
  return [checked = std::move(checked), build = std::move(build)](World& world, const std::string& name) {
    if (const std::vector<GameObject*>* roots = checked->roots(name))
      if (world.copyScene(*roots)) return;
    build(world, name);
  };
}

}  // namespace vg
