#pragma once
// The scenes checked at start, kept built: each in a world of its own that holds nothing else
// and never runs a step. A load of a checked scene copies its objects instead of building it
// from its files again (the menu's play button used to build the whole city a second time).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/platform/Log.h"
#include "game/platform/Services.h"
#include "game/platform/Store.h"
#include "game/platform/World.h"

namespace vg {

class ClassRegistry;

class CheckedScenes {
 public:
  // `source` builds a scene into a world; it is the source of the worlds that load them too.
  CheckedScenes(const ClassRegistry& registry, World::SceneSource source);
  ~CheckedScenes();
  CheckedScenes(const CheckedScenes&) = delete;
  CheckedScenes& operator=(const CheckedScenes&) = delete;

  // Builds the scene as a load would and keeps it; throws on its first fault, keeping nothing.
  void check(const std::string& name);
  // The roots of a checked scene, or null.
  const std::vector<GameObject*>* roots(const std::string& name) const;

 private:
  struct Checked;
  const ClassRegistry& registry_;
  World::SceneSource source_;
  KeyValueStore store_;  // the checked worlds' own, never written by a built scene
  Log log_;
  std::map<std::string, std::unique_ptr<Checked>> scenes_;
};

// A scene source that copies a checked scene and builds any other with `build`.
World::SceneSource sceneSourceCopyingChecked(std::shared_ptr<const CheckedScenes> checked, World::SceneSource build);

}  // namespace vg
