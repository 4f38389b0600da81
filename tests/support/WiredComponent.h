#pragma once
// A scene for testing one component class without hand-wiring its references: an object
// carrying the component, and every reference its field list requires set to a fresh object
// of its own, "<object>.<Field>", carrying a component of the referenced class (whose own
// required references are wired the same way). Fields the test sets itself are given as
// YAML values and are not wired.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Reflection.h"

namespace wired {

// The required references of a class: field name and referenced class ("" for an object).
class RequiredRefs final : public vg::FieldVisitor {
 public:
  std::vector<std::pair<std::string, std::string>> refs;
  void field(const char* n, vg::ObjectRef&, vg::Need need) override {
    if (need == vg::Required) refs.emplace_back(n, "");
  }
  void field(const char* n, vg::ComponentRefBase& r, vg::Need need) override {
    if (need == vg::Required) refs.emplace_back(n, r.targetClassName());
  }
};

// Appends to `objects` the object `name` with a component of class `className`: its `given`
// field values, then every other required reference wired to a fresh object.
inline void wireObject(const vg::ClassRegistry& registry, const std::string& name, const std::string& className,
                       const std::map<std::string, std::string>& given, std::string& objects, int depth = 0) {
  const vg::ClassInfo* info = registry.find(className);
  if (!info || !info->make) throw std::logic_error("cannot wire a " + className + ": no such class, or abstract");
  if (depth > 4) throw std::logic_error("references nested too deep to wire at " + name);
  RequiredRefs required;
  info->make()->fields(required);
  std::string entry = "      - type: " + className + "\n";
  for (const auto& [field, value] : given) entry += "        " + field + ": " + value + "\n";
  std::vector<std::pair<std::string, std::string>> fresh;
  for (const auto& [field, target] : required.refs) {
    if (given.count(field)) continue;
    const std::string path = name + "." + field;
    entry += "        " + field + ": \"" + path + "\"\n";
    fresh.emplace_back(path, target);
  }
  objects += "  - name: \"" + name + "\"\n    components:\n" + entry;
  for (const auto& [path, target] : fresh) {
    if (target.empty()) objects += "  - name: \"" + path + "\"\n";
    else wireObject(registry, path, target, {}, objects, depth + 1);
  }
}

// The whole scene text for one object `name` carrying a T.
template <class T>
std::string wiredScene(const vg::ClassRegistry& registry, const std::string& name,
                       const std::map<std::string, std::string>& given = {}) {
  std::string objects;
  wireObject(registry, name, T::kClassName, given, objects);
  return "objects:\n" + objects;
}

}  // namespace wired
