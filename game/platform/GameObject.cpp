/*
 * Keeps the object tree and each object's components, and tells the world when either changes.
 * Whether an object is effectively active is cached in activeInHierarchy_, so setActive and
 * setParent both end in refreshActiveInHierarchy, which carries a change down the branch. Parent
 * and child links are plain pointers, while components are owned by their object.
 */
#include "game/platform/GameObject.h"

#include <algorithm>

#include "game/platform/World.h"

namespace vg {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), life_(std::make_shared<Lifeline>()), transform_(*this) {}

// The lifeline is shared, so a holder can still read that the object is gone after its memory is
// freed.
GameObject::~GameObject() { life_->alive = false; }

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

GameObject* GameObject::findChild(std::string_view childName) const {
  for (GameObject* c : children_)
    if (c->name_ == childName && !c->destroyed()) return c;
  return nullptr;
}

bool GameObject::beingRemoved() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->removing_ || o->destroyed()) return true;
  return false;
}

bool GameObject::keptAcrossLoads() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->keepAcrossLoads_) return true;
  return false;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->stateChanged();
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // An unchanged result ends the walk: activating a child of an inactive parent still gives false,
  // so nothing below it is visited or reported.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  world_->liveStateChanged(*this);
  for (GameObject* c : children_) c->refreshActiveInHierarchy(now);
}

void GameObject::setParent(GameObject* parent) {
  if (parent_ == parent) return;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  transform_.touch();  // the same local values now mean another place in the world
  world_->structureChanged();
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

Component* GameObject::getComponent(std::string_view className) const {
  for (const auto& c : components_)
    if (c->classInfo().name == className) return c.get();
  return nullptr;
}

Component& GameObject::attach(std::unique_ptr<Component> c) {
  // The owner comes first because componentAttached receives a component whose accessors need it;
  // the reference is taken before the move empties c.
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  if (ref.classInfo().hooks & kHookTrigger) triggerListeners_.push_back(&ref);
  world_->structureChanged();
  world_->componentAttached(ref);
  return ref;
}

}  // namespace vg
