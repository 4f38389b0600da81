#pragma once
// References that scene fields hold. An object and everything pointing at it share a
// lifeline; destroying the object cuts it, so a reference to a destroyed object reads as
// empty instead of dangling.
#include <memory>

namespace vg {

class GameObject;
class Component;

struct Lifeline {
  bool alive = true;
};
using LifelinePtr = std::shared_ptr<Lifeline>;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* object);  // NOLINT: a reference is made from a pointer freely
  GameObject* get() const { return life_ && life_->alive ? object_ : nullptr; }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }

 private:
  GameObject* object_ = nullptr;
  LifelinePtr life_;
};

// The untyped part of a component reference: the scene loader and the copier set it
// through this interface without knowing the component class.
class ComponentRefBase {
 public:
  virtual ~ComponentRefBase() = default;
  Component* getBase() const { return life_ && life_->alive ? component_ : nullptr; }
  virtual bool accepts(const Component& c) const = 0;
  virtual const char* targetClassName() const = 0;
  void bind(Component* c);  // c must be accepted (or null)

 protected:
  ComponentRefBase() = default;
  ComponentRefBase(const ComponentRefBase&) = default;
  ComponentRefBase& operator=(const ComponentRefBase&) = default;

 private:
  Component* component_ = nullptr;
  LifelinePtr life_;
};

template <class T>
class Ref final : public ComponentRefBase {
 public:
  Ref() = default;
  Ref(T* c) { bind(c); }  // NOLINT
  T* get() const { return static_cast<T*>(getBase()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool accepts(const Component& c) const override { return dynamic_cast<const T*>(&c) != nullptr; }
  const char* targetClassName() const override { return T::kClassName; }
};

}  // namespace vg
