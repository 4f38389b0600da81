#pragma once
// The first component of class T on an object, looked up again only after its world's
// structure changed or another object is asked about: getComponent tries every component
// with a dynamic_cast, too dear for a step that asks on every frame. A copy (a component
// copied with the city for play) looks up afresh.
#include <cstdint>

#include "game/platform/GameObject.h"
#include "game/platform/World.h"

namespace vg {

template <class T>
class ComponentLookup {
 public:
  ComponentLookup() = default;
  ComponentLookup(const ComponentLookup&) {}
  ComponentLookup& operator=(const ComponentLookup&) {
    version_ = kNever;
    return *this;
  }

  T* on(const GameObject* object) {
    if (!object) return nullptr;
    const std::uint64_t version = object->world().structureVersion();
    if (object != object_ || version != version_) {
      found_ = object->getComponent<T>();
      object_ = object;
      version_ = version;
    }
    return found_;
  }

 private:
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  const GameObject* object_ = nullptr;
  T* found_ = nullptr;
  std::uint64_t version_ = kNever;
};

}  // namespace vg
