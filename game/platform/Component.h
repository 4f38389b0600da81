#pragma once
// A component: owned by one object, with an enabled flag and the engine's optional hooks.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "game/platform/Reflection.h"
#include "game/platform/Sequence.h"

namespace vg {

class GameObject;
class Transform;
class World;
class Collider;
struct Services;
struct Time;
class Input;
class Log;
class KeyValueStore;
class Culture;
class Random;
struct Network;

class Component {
 public:
  static constexpr const char* kClassName = "Component";
  virtual ~Component();
  virtual const ClassInfo& classInfo() const = 0;
  // The fields a scene may set, under their scene names.
  virtual void fields(FieldVisitor&) {}
  // A fault of the fields as a scene set them that no one field shows alone (a list shorter
  // than the count it goes with): the scene load stops on it, naming the field.
  struct FieldFault {
    std::string field;
    std::string what;
  };
  virtual std::optional<FieldFault> fieldFault() const { return std::nullopt; }

  // Hooks, all optional.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  Services& services() const;
  const Time& time() const;
  Input& input() const;
  Log& log() const;
  KeyValueStore& store() const;
  const Culture& culture() const;
  Random& random() const;
  Network& network() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Timed sequences and delayed calls owned by this component; they end with its object.
  void startSequence(Sequence sequence);
  // Starts the sequence or runs the operation registered under this name.
  void startSequence(std::string_view name);
  void invoke(std::function<void()> call, float delay);
  void invokeRepeating(std::function<void()> call, float delay, float interval);
  void cancelInvokes();

 protected:
  Component() = default;
  // A copy takes the scene-set state only; the engine attaches it to its new object.
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class World;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool wasLive_ = false;  // active and enabled, as last told through onEnable/onDisable
  std::uint64_t order_ = 0;  // when it was attached, among its world's components
};

// Declares the class name for reflection; put it first in the class body.
#define VG_COMPONENT(Name)                                          \
 public:                                                            \
  static constexpr const char* kClassName = #Name;                  \
  const ::vg::ClassInfo& classInfo() const override { return ::vg::ClassInfo::of<Name>(); } \
                                                                    \
 private:

namespace detail {
template <class T>
std::uint8_t hooksOf() {
  std::uint8_t h = 0;
  if (!std::is_same_v<decltype(&T::update), void (Component::*)()>) h |= kHookUpdate;
  if (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) h |= kHookLateUpdate;
  if (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) h |= kHookFixedUpdate;
  if (!std::is_same_v<decltype(&T::onTriggerEnter), void (Component::*)(Collider&)>) h |= kHookTrigger;
  if (!std::is_same_v<decltype(&T::onTriggerStay), void (Component::*)(Collider&)>) h |= kHookTrigger;
  if (!std::is_same_v<decltype(&T::onTriggerExit), void (Component::*)(Collider&)>) h |= kHookTrigger;
  return h;
}
}  // namespace detail

template <class T>
const ClassInfo& ClassInfo::of() {
  static const ClassInfo info = [] {
    ClassInfo i;
    i.name = T::kClassName;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      i.make = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>) {
      i.copy = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
    }
    if constexpr (requires(Operations<T>& o) { T::operations(o); }) {
      Operations<T> ops(i.operations);
      T::operations(ops);
    }
    if constexpr (requires { T::resetStatics(); }) i.resetStatics = &T::resetStatics;
    if constexpr (requires(std::vector<NamedValue>& s) { T::listStatics(s); }) T::listStatics(i.statics);
    i.hooks = detail::hooksOf<T>();
    return i;
  }();
  return info;
}

}  // namespace vg
