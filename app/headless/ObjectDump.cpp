/*
 * Writes one object as indented text, then calls itself for each child with two more spaces, so
 * parents come before their children. Field values come from allFields and fieldText, which gives
 * them the form that script comparisons use.
 */
#include "app/headless/ObjectDump.h"

#include <ostream>

#include "app/headless/FieldAccess.h"
#include "game/platform/GameObject.h"

namespace app {

void dumpObject(std::ostream& out, const vg::GameObject& object, const std::string& indent) {
  const vg::Transform& t = object.transform();
  // Copied into locals because a FieldSlot holds a pointer to a non-const value, which the
  // temporary results of these calls cannot supply.
  vg::Vec3 p = t.position(), e = t.eulerAngles(), s = t.localScale();
  out << indent << object.path() << (object.activeSelf() ? "" : " (inactive)")
      << (object.activeSelf() && !object.activeInHierarchy() ? " (under an inactive parent)" : "") << "  tag "
      << object.tag() << ", layer " << object.layer() << "\n"
      << indent << "  position " << fieldText(&p) << ", euler "
      << fieldText(&e) << ", scale " << fieldText(&s) << "\n";
  for (const auto& c : object.components()) {
    out << indent << "  " << c->classInfo().name << (c->enabled() ? "" : " (disabled)") << "\n";
    for (const auto& [name, slot] : allFields([&](vg::FieldVisitor& v) { c->fields(v); }))
      out << indent << "    " << c->classInfo().name << "." << name << " = " << fieldText(slot) << "\n";
  }
  for (const vg::GameObject* child : object.children()) dumpObject(out, *child, indent + "  ");
}

}  // namespace app
