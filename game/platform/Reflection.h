#pragma once
// Reflection by name. Each component class declares once, under the game's names, the
// fields a scene may set (fields(FieldVisitor&)) and the operations a scene or a script may
// bind (static operations(Operations<T>&)). The scene loader, the copier, the scripted
// sessions and the window's inspector all go through these two lists.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/platform/Math.h"
#include "game/platform/Ref.h"
#include "game/platform/Sequence.h"

namespace vg {

class Component;
class Event;
class Sequence;

// Whether the scene must fill a reference field.
enum class Need : std::uint8_t { Optional, Required };

// The argument of a bound operation ("ChangeScene(\"Cidade\")", "SetActive(false)").
using Value = std::variant<std::monostate, bool, int, float, std::string>;
enum class ArgKind : std::uint8_t { None, Bool, Int, Float, String };
const char* argKindName(ArgKind kind);

class ComponentRefArrayBase {
 public:
  virtual ~ComponentRefArrayBase() = default;
  virtual std::size_t size() const = 0;
  virtual void resize(std::size_t n) = 0;
  virtual ComponentRefBase& at(std::size_t i) = 0;
  virtual const char* targetClassName() const = 0;
};

template <class T>
class RefArray final : public ComponentRefArrayBase {
 public:
  std::vector<Ref<T>> items;
  std::size_t size() const override { return items.size(); }
  void resize(std::size_t n) override { items.resize(n); }
  ComponentRefBase& at(std::size_t i) override { return items[i]; }
  const char* targetClassName() const override { return T::kClassName; }
  Ref<T>& operator[](std::size_t i) { return items[i]; }
  const Ref<T>& operator[](std::size_t i) const { return items[i]; }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
};

class FieldVisitor;

// A list of plain records stored with a scene (the GPS's baked waypoints): each record
// lists its own fields like a component does.
class RecordListBase {
 public:
  virtual ~RecordListBase() = default;
  virtual std::size_t size() const = 0;
  virtual void resize(std::size_t n) = 0;
  virtual void visit(std::size_t i, FieldVisitor& v) = 0;
};

// `T` has `void fields(FieldVisitor&)`.
template <class T>
class RecordList final : public RecordListBase {
 public:
  std::vector<T> items;
  std::size_t size() const override { return items.size(); }
  void resize(std::size_t n) override { items.resize(n); }
  void visit(std::size_t i, FieldVisitor& v) override { items[i].fields(v); }
  T& operator[](std::size_t i) { return items[i]; }
  const T& operator[](std::size_t i) const { return items[i]; }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void field(const char* name, bool& v) = 0;
  virtual void field(const char* name, int& v) = 0;
  virtual void field(const char* name, float& v) = 0;
  virtual void field(const char* name, std::string& v) = 0;
  virtual void field(const char* name, Vec2& v) = 0;
  virtual void field(const char* name, Vec3& v) = 0;
  virtual void field(const char* name, Color& v) = 0;
  virtual void field(const char* name, std::vector<float>& v) = 0;
  virtual void field(const char* name, std::vector<int>& v) = 0;
  virtual void field(const char* name, std::vector<std::string>& v) = 0;
  virtual void field(const char* name, std::vector<Vec3>& v) = 0;
  virtual void field(const char* name, ObjectRef& v, Need need = Need::Optional) = 0;
  virtual void field(const char* name, std::vector<ObjectRef>& v) = 0;
  virtual void field(const char* name, ComponentRefBase& v, Need need = Need::Optional) = 0;
  virtual void field(const char* name, ComponentRefArrayBase& v) = 0;
  virtual void field(const char* name, Event& v) = 0;
  virtual void field(const char* name, RecordListBase& v) = 0;
};

// One bindable operation of a class.
struct Operation {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Value&)> call;
};

template <class T>
class Operations {
 public:
  explicit Operations(std::vector<Operation>& out) : out_(out) {}
  void operator()(const char* name, void (T::*fn)()) {
    out_.push_back({name, ArgKind::None, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }});
  }
  void operator()(const char* name, void (T::*fn)(bool)) { add<bool>(name, ArgKind::Bool, fn); }
  void operator()(const char* name, void (T::*fn)(int)) { add<int>(name, ArgKind::Int, fn); }
  void operator()(const char* name, void (T::*fn)(float)) { add<float>(name, ArgKind::Float, fn); }
  void operator()(const char* name, void (T::*fn)(std::string)) { add<std::string>(name, ArgKind::String, fn); }
  // A timed sequence, started by name (startSequence("Spd")) or by a binding.
  void operator()(const char* name, Sequence (T::*fn)()) {
    out_.push_back({name, ArgKind::None, [fn](Component& c, const Value&) {
                      T& self = static_cast<T&>(c);
                      self.startSequence((self.*fn)());
                    }});
  }
  void operator()(const char* name, void (T::*fn)(const std::string&)) {
    out_.push_back({name, ArgKind::String, [fn](Component& c, const Value& v) {
                      (static_cast<T&>(c).*fn)(std::get<std::string>(v));
                    }});
  }

 private:
  template <class A, class Fn>
  void add(const char* name, ArgKind kind, Fn fn) {
    out_.push_back({name, kind, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(std::get<A>(v)); }});
  }
  std::vector<Operation>& out_;
};

// A number of the game that scripts and tools may read and set by name, without knowing the
// game's classes: the balance ("balance"), or one of a class's statics ("Carro3Float").
// Booleans read as 1 and 0.
struct NamedValue {
  std::string name;
  std::function<double()> get;
  std::function<void(double)> set;
};

// Which engine hooks a class overrides, found at compile time, so the frame loop only
// walks the components that have something to do.
enum Hook : std::uint8_t {
  kHookUpdate = 1,
  kHookLateUpdate = 2,
  kHookFixedUpdate = 4,
  kHookTrigger = 8,
};

struct ClassInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> make;                 // null for abstract bases
  std::function<std::unique_ptr<Component>(const Component&)> copy;  // for copies of templates
  std::vector<Operation> operations;
  void (*resetStatics)() = nullptr;  // the class's statics back to their start values
  std::vector<NamedValue> statics;   // from `static void listStatics(std::vector<NamedValue>&)`
  std::uint8_t hooks = 0;

  const Operation* findOperation(std::string_view opName) const;

  template <class T>
  static const ClassInfo& of();
};

// Maps class names to their descriptions. The game registers its classes once at start.
class ClassRegistry {
 public:
  template <class T>
  void add() {
    addInfo(ClassInfo::of<T>());
  }
  void addInfo(const ClassInfo& info);
  const ClassInfo* find(std::string_view name) const;
  const std::vector<const ClassInfo*>& all() const { return classes_; }
  void resetAllStatics() const;
  // A static of any registered class by its name, or null.
  const NamedValue* findStatic(std::string_view name) const;

  // Values of the game as a whole ("balance"), registered with the game's classes.
  void addValue(NamedValue value);
  const NamedValue* findValue(std::string_view name) const;
  const std::vector<NamedValue>& values() const { return values_; }

 private:
  std::vector<const ClassInfo*> classes_;
  std::vector<NamedValue> values_;
};

}  // namespace vg
