#pragma once
// Reflection by name. Each component class declares once, under the game's names, the
// fields a scene may set (fields(FieldVisitor&)) and the operations a scene or a script may
// bind (static operations(Operations<T>&)). The scene loader, the copier, the scripted
// sessions and the window's inspector all go through these two lists.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/platform/Math.h"
#include "game/platform/Ref.h"
#include "game/platform/Sequence.h"

namespace vg {

class Component;
class Event;
class Sequence;

// Whether the scene must fill a reference field. A reference is required unless its field
// line says otherwise: `v.field("Icone", Icone, vg::Optional)`.
enum class Need : std::uint8_t { Optional, Required };
using enum Need;

// The names a text field may hold when it is one of a fixed set (a camera's mode, a light's
// shadows): the scene loader refuses any other and lists these.
using Choices = std::span<const char* const>;
bool isChoice(Choices allowed, std::string_view value);
std::string choiceList(Choices allowed);  // "\"a\", \"b\" or \"c\""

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

// Walks a component's fields. Every kind has a default that does nothing, so a visitor
// writes only the kinds it cares about (the copier: references; the script reader: plain
// values). A text with a fixed set of names goes to the plain text unless a visitor wants
// the set as well.
//
// A field list names each field once with its scene name; a run of fields whose scene name
// is the member's own name can be written `VG_FIELDS(v, A, B, C)` (see below).
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void field(const char* /*name*/, bool& /*v*/) {}
  virtual void field(const char* /*name*/, int& /*v*/) {}
  virtual void field(const char* /*name*/, float& /*v*/) {}
  virtual void field(const char* /*name*/, std::string& /*v*/) {}
  virtual void field(const char* name, std::string& v, Choices /*allowed*/) { field(name, v); }
  virtual void field(const char* /*name*/, Vec2& /*v*/) {}
  virtual void field(const char* /*name*/, Vec3& /*v*/) {}
  virtual void field(const char* /*name*/, Color& /*v*/) {}
  virtual void field(const char* /*name*/, std::vector<float>& /*v*/) {}
  virtual void field(const char* /*name*/, std::vector<int>& /*v*/) {}
  virtual void field(const char* /*name*/, std::vector<std::string>& /*v*/) {}
  virtual void field(const char* /*name*/, std::vector<Vec3>& /*v*/) {}
  virtual void field(const char* /*name*/, ObjectRef& /*v*/, Need /*need*/ = Required) {}
  virtual void field(const char* /*name*/, std::vector<ObjectRef>& /*v*/) {}
  virtual void field(const char* /*name*/, ComponentRefBase& /*v*/, Need /*need*/ = Required) {}
  virtual void field(const char* /*name*/, ComponentRefArrayBase& /*v*/) {}
  virtual void field(const char* /*name*/, Event& /*v*/) {}
  virtual void field(const char* /*name*/, RecordListBase& /*v*/) {}
};

// `VG_FIELDS(v, A, B, C)` is `v.field("A", A); v.field("B", B); v.field("C", C);`: the
// members' own names are their scene names, and each is visited as its type says (a
// reference required, a number, a list). Fields with another scene name, an optional
// reference or a set of names are written out with v.field.
#define VG_FIELDS(v, ...) __VA_OPT__(VG_FIELDS_EXPAND(VG_FIELDS_ONE(v, __VA_ARGS__)))
#define VG_FIELDS_ONE(v, member, ...) \
  (v).field(#member, member);         \
  __VA_OPT__(VG_FIELDS_AGAIN VG_FIELDS_PARENS(v, __VA_ARGS__))
#define VG_FIELDS_PARENS ()
#define VG_FIELDS_AGAIN() VG_FIELDS_ONE
// Rescans enough for 256 fields in one list.
#define VG_FIELDS_EXPAND(...) VG_FIELDS_EXPAND4(VG_FIELDS_EXPAND4(VG_FIELDS_EXPAND4(VG_FIELDS_EXPAND4(__VA_ARGS__))))
#define VG_FIELDS_EXPAND4(...) VG_FIELDS_EXPAND3(VG_FIELDS_EXPAND3(VG_FIELDS_EXPAND3(VG_FIELDS_EXPAND3(__VA_ARGS__))))
#define VG_FIELDS_EXPAND3(...) VG_FIELDS_EXPAND2(VG_FIELDS_EXPAND2(VG_FIELDS_EXPAND2(VG_FIELDS_EXPAND2(__VA_ARGS__))))
#define VG_FIELDS_EXPAND2(...) VG_FIELDS_EXPAND1(VG_FIELDS_EXPAND1(VG_FIELDS_EXPAND1(VG_FIELDS_EXPAND1(__VA_ARGS__))))
#define VG_FIELDS_EXPAND1(...) __VA_ARGS__

// One bindable operation of a class.
struct Operation {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Value&)> call;
};

namespace detail {
// The argument an operation takes, from the callable's own signature: void for none.
template <class F>
struct OperationArg : OperationArg<decltype(&F::operator())> {};
template <class R, class C, class Self>
struct OperationArg<R (C::*)(Self) const> { using type = void; };
template <class R, class C, class Self>
struct OperationArg<R (C::*)(Self)> { using type = void; };
template <class R, class C, class Self, class A>
struct OperationArg<R (C::*)(Self, A) const> { using type = std::remove_cvref_t<A>; };
template <class R, class C, class Self, class A>
struct OperationArg<R (C::*)(Self, A)> { using type = std::remove_cvref_t<A>; };
template <class R, class Self>
struct OperationArg<R (*)(Self)> { using type = void; };
template <class R, class Self, class A>
struct OperationArg<R (*)(Self, A)> { using type = std::remove_cvref_t<A>; };
template <class... A>
struct FirstArg { using type = void; };
template <class A>
struct FirstArg<A> { using type = std::remove_cvref_t<A>; };

template <class A>
constexpr ArgKind argKindOf() {
  if constexpr (std::is_void_v<A>) return ArgKind::None;
  else if constexpr (std::is_same_v<A, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<A, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<A, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<A, std::string>) return ArgKind::String;
  else static_assert(sizeof(A) == 0, "an operation takes no argument or one bool, int, float or std::string");
}
}  // namespace detail

// Registers a class's operations under their scene names. An operation is a member function
// (`ops.add("Proximo", &SelectionCar::Proximo)`) or any callable taking the component and at
// most one argument of bool, int, float or std::string, so one loop registers a family:
//   for (int n = 1; n <= 14; ++n)
//     ops.add("ComprarVeiculo" + std::to_string(n), [n](SelectionCar& s) { s.comprar(n); });
// One returning a Sequence starts it as a timed sequence of the component.
template <class T>
class Operations {
 public:
  explicit Operations(std::vector<Operation>& out) : out_(out) {}

  template <class R, class C, class... A>
    requires std::derived_from<T, C> && (sizeof...(A) <= 1)
  void add(std::string name, R (C::*fn)(A...)) {
    using Arg = typename detail::FirstArg<A...>::type;
    push<Arg>(std::move(name), [fn](T& self, auto&&... a) { return (self.*fn)(std::forward<decltype(a)>(a)...); });
  }
  template <class F>
    requires(!std::is_member_function_pointer_v<F>)
  void add(std::string name, F fn) {
    using Arg = typename detail::OperationArg<std::decay_t<F>>::type;
    push<Arg>(std::move(name), [fn = std::move(fn)](T& self, auto&&... a) mutable {
      return fn(self, std::forward<decltype(a)>(a)...);
    });
  }
  // The same as add, as the class lists have it: `ops("Proximo", &SelectionCar::Proximo)`.
  template <class F>
  void operator()(std::string name, F fn) {
    add(std::move(name), std::move(fn));
  }

 private:
  template <class Arg, class Call>
  void push(std::string name, Call call) {
    out_.push_back({std::move(name), detail::argKindOf<Arg>(), [call](Component& c, const Value& v) mutable {
                      T& self = static_cast<T&>(c);
                      if constexpr (std::is_void_v<Arg>) finish(self, [&] { return call(self); });
                      else finish(self, [&] { return call(self, std::get<Arg>(v)); });
                    }});
  }
  template <class Run>
  static void finish(T& self, Run run) {
    if constexpr (std::is_same_v<decltype(run()), Sequence>) self.startSequence(run());
    else run();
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
  bool whole = false;  // an int or a flag underneath: set only with what an int holds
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
  // One or several classes, in the order given.
  template <class... T>
  void add() {
    (addInfo(ClassInfo::of<T>()), ...);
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
