/*
 * Turns a tree of game objects into text that can be compared as a string. dumpObject writes an
 * object's own state, hands its components' fields to a FieldDump, then does the same for the
 * children, so the text follows the order in which components and children are stored. FieldDump
 * turns each kind of field into one line, except record lists, which it opens up with a nested
 * dump indented further. Nothing in the text depends on memory addresses, so separate worlds can
 * be compared.
 */
#pragma once
// The built scene as text, object by object: each object's path, tag, layer, active flag,
// transform, and every component with every field through the reflection, references as
// the paths they point at and button bindings as target, operation and argument. Two
// builds that dump the same text built the same objects.
#include <cstdio>
#include <sstream>
#include <string>
#include <variant>

#include "game/platform/Event.h"
#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"

namespace citydump {

// Nine significant digits are enough to tell any two different floats apart, so a change in the
// last bit shows: 0.1f prints as 0.100000001, while 2.5f stays 2.5. The longest result fits the
// buffer with room to spare.
inline std::string num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.9g", static_cast<double>(v));
  return b;
}
inline std::string vec(const vg::Vec3& v) { return "[" + num(v.x) + ", " + num(v.y) + ", " + num(v.z) + "]"; }
inline std::string pathOf(const vg::GameObject* o) { return o ? o->path() : "-"; }

// The visitor interface hands over fields by mutable reference, but the dump only reads them. It
// keeps a reference to the stream, which must outlive it.
class FieldDump final : public vg::FieldVisitor {
 public:
  FieldDump(std::ostream& out, std::string indent) : out_(out), indent_(std::move(indent)) {}
  void field(const char* n, bool& v) override { put(n, v ? "true" : "false"); }
  void field(const char* n, int& v) override { put(n, std::to_string(v)); }
  void field(const char* n, float& v) override { put(n, num(v)); }
  void field(const char* n, std::string& v) override { put(n, "\"" + v + "\""); }
  void field(const char* n, vg::Vec2& v) override { put(n, "[" + num(v.x) + ", " + num(v.y) + "]"); }
  void field(const char* n, vg::Vec3& v) override { put(n, vec(v)); }
  void field(const char* n, vg::Color& v) override {
    put(n, "[" + num(v.r) + ", " + num(v.g) + ", " + num(v.b) + ", " + num(v.a) + "]");
  }
  void field(const char* n, std::vector<float>& v) override { list(n, v, [](float f) { return num(f); }); }
  void field(const char* n, std::vector<int>& v) override { list(n, v, [](int i) { return std::to_string(i); }); }
  void field(const char* n, std::vector<std::string>& v) override {
    list(n, v, [](const std::string& s) { return "\"" + s + "\""; });
  }
  void field(const char* n, std::vector<vg::Vec3>& v) override { list(n, v, vec); }
  // CitySetsTest finds references by this arrow and takes the path up to the next space, so
  // changing the format breaks it. An unset reference prints as "-> -"; lists of references carry
  // no arrow.
  void field(const char* n, vg::ObjectRef& v, vg::Need) override { put(n, "-> " + pathOf(v.get())); }
  void field(const char* n, std::vector<vg::ObjectRef>& v) override {
    list(n, v, [](const vg::ObjectRef& r) { return pathOf(r.get()); });
  }
  void field(const char* n, vg::ComponentRefBase& v, vg::Need) override { put(n, "-> " + component(v)); }
  void field(const char* n, vg::ComponentRefArrayBase& v) override {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + component(v.at(i));
    put(n, s + "]");
  }
  // A binding prints as its target's path, class, operation and argument, such as {A/B Door.open
  // true}. The operation's name comes from whichever of the two pointers is set, or is "?" when
  // neither is.
  void field(const char* n, vg::Event& v) override {
    std::string s = "[";
    for (const auto& b : v.sceneBindings()) {
      s += "{" + pathOf(b.target.get()) + " " + b.className + ".";
      s += b.operation ? b.operation->name : b.objectOperation ? b.objectOperation->name : "?";
      s += std::visit(
          [](const auto& a) -> std::string {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, std::monostate>) return "";
            else if constexpr (std::is_same_v<A, bool>) return a ? " true" : " false";
            else if constexpr (std::is_same_v<A, int>) return " " + std::to_string(a);
            else if constexpr (std::is_same_v<A, float>) return " " + num(a);
            else return " \"" + a + "\"";
          },
          b.argument);
      s += "}";
    }
    put(n, s + "]");
  }
  // The count comes first, so an empty list still leaves a line. Each record then gets its index
  // and a dump of its own, four spaces further in; a list inside a record goes deeper the same
  // way.
  void field(const char* n, vg::RecordListBase& v) override {
    out_ << indent_ << n << ": " << v.size() << " records\n";
    for (std::size_t i = 0; i < v.size(); ++i) {
      out_ << indent_ << "  [" << i << "]\n";
      FieldDump record(out_, indent_ + "    ");
      v.visit(i, record);
    }
  }

 private:
  void put(const char* n, const std::string& v) { out_ << indent_ << n << ": " << v << "\n"; }
  template <class T, class F>
  void list(const char* n, const std::vector<T>& v, F show) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + show(v[i]);
    put(n, s + "]");
  }
  // The class name is added because one object can hold several components, and the path alone
  // would not show which is meant.
  static std::string component(const vg::ComponentRefBase& r) {
    const vg::Component* c = r.getBase();
    return c ? c->gameObject().path() + " " + c->classInfo().name : std::string("-");
  }
  std::ostream& out_;
  std::string indent_;
};

// Path, tag and transform are the object's own: the active flag ignores inactive parents and the
// transform is local, so moving a parent changes the parent's lines and not those of its children.
// Nesting is not indented, since the full path already shows it.
inline void dumpObject(std::ostream& out, const vg::GameObject& o) {
  const vg::Transform& t = o.transform();
  out << o.path() << "\n  tag " << o.tag() << ", layer " << o.layer() << ", active " << (o.activeSelf() ? 1 : 0)
      << (o.keptAcrossLoads() ? ", kept across loads" : "")
      << "\n  position " << vec(t.localPosition()) << " euler " << vec(t.localEulerAngles()) << " scale "
      << vec(t.localScale()) << "\n";
  for (const auto& c : o.components()) {
    out << "  " << c->classInfo().name << (c->enabled() ? "" : " (disabled)") << "\n";
    FieldDump fields(out, "    ");
    c->fields(fields);
  }
  // Children come after all of the parent's components, depth first, so swapping two siblings
  // changes the text even when nothing else differs.
  for (const vg::GameObject* child : o.children()) dumpObject(out, *child);
}

}  // namespace citydump
