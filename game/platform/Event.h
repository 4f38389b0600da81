#pragma once
// A user-interface event: the listeners bound in the scene run first, in scene order, then
// the listeners that code added, in the order they were added.
#include <functional>
#include <string>
#include <vector>

#include "game/platform/Reflection.h"

namespace vg {

class GameObject;

// The operations a scene may bind on an object itself rather than on one of its components.
struct ObjectOperation {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(GameObject&, const Value&)> call;
};
const ObjectOperation* findObjectOperation(std::string_view name);

class Event {
 public:
  // A listener bound in the scene: an operation of a component on a target object, or an
  // operation of the target object itself (class "GameObject", e.g. SetActive).
  struct SceneBinding {
    ObjectRef target;
    std::string className;
    const Operation* operation = nullptr;           // on a component of class className
    const ObjectOperation* objectOperation = nullptr;  // or on the object itself
    Value argument;
  };

  void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  // Removes the listeners added in code; those bound in the scene stay.
  void removeAllListeners() { listeners_.clear(); }
  void addSceneBinding(SceneBinding b) { sceneBindings_.push_back(std::move(b)); }
  const std::vector<SceneBinding>& sceneBindings() const { return sceneBindings_; }
  std::vector<SceneBinding>& sceneBindings() { return sceneBindings_; }
  std::size_t listenerCount() const { return listeners_.size() + sceneBindings_.size(); }

  void invoke() const;

 private:
  std::vector<SceneBinding> sceneBindings_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace vg
