#pragma once
// A scene object: name, tag, active flag, place in the hierarchy, transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/Transform.h"

namespace vg {

class World;

class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  // The drawing layer (0 to 31): which cameras show the object.
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  // "Parent/Child/Grandchild" from the scene root.
  std::string path() const;

  bool activeSelf() const { return activeSelf_; }
  // Itself and every parent active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* findChild(std::string_view name) const;
  // Moves this object under `parent` (null: to the root), keeping its local values.
  void setParent(GameObject* parent);

  World& world() const { return *world_; }
  const LifelinePtr& lifeline() const { return life_; }
  bool destroyed() const { return !life_->alive; }
  // Destroyed, or asked during this frame to be at its end (itself or a parent): it hears no
  // more trigger contacts meanwhile, so a figure that removes itself on a contact does so once.
  bool beingRemoved() const;
  bool keptAcrossLoads() const;

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  Component* getComponent(std::string_view className) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Those of its components that hear trigger contacts, in the same order: the trigger
  // system tells only these (components are only ever added, so the list is kept as they come).
  const std::vector<Component*>& triggerListeners() const { return triggerListeners_; }

  template <class T>
  T& addComponent() {
    auto c = std::make_unique<T>();
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  Component& attach(std::unique_ptr<Component> c);

 private:
  friend class World;
  void refreshActiveInHierarchy(bool parentActive);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keepAcrossLoads_ = false;
  bool removing_ = false;  // World::destroy was called on it during a frame
  bool inScene_ = false;  // its creation steps may run (false while a scene is being built)
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Component*> triggerListeners_;
  LifelinePtr life_;
  Transform transform_;
};

}  // namespace vg
