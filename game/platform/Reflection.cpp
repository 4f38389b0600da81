/*
 * Holds the untemplated half of reflection: binding references to lifelines, checking choice
 * texts, and looking up classes, operations and values by name. Lookups are linear, compare names
 * exactly and return null when nothing matches.
 */
#include "game/platform/Reflection.h"

#include <stdexcept>

#include "game/platform/GameObject.h"

namespace vg {

ObjectRef::ObjectRef(GameObject* object) : object_(object), life_(object ? object->lifeline() : nullptr) {}

// Does not call accepts(): Ref<T>::get() casts statically, so a component of the wrong class must
// be refused before this.
void ComponentRefBase::bind(Component* c) {
  component_ = c;
  // The lifeline belongs to the owning object, so destroying that object empties the reference.
  // Null clears it.
  life_ = c ? c->gameObject().lifeline() : nullptr;
}

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "none";
    case ArgKind::Bool: return "bool";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
  }
  return "?";
}

bool isChoice(Choices allowed, std::string_view value) {
  for (const char* name : allowed)
    if (value == name) return true;
  return false;
}

std::string choiceList(Choices allowed) {
  std::string out;
  for (std::size_t i = 0; i < allowed.size(); ++i) {
    // With two names, i = 1 is already the last and gives "box" or "sphere"; a single name gets no
    // separator.
    if (i > 0) out += i + 1 == allowed.size() ? " or " : ", ";
    out += "\"" + std::string(allowed[i]) + "\"";
  }
  return out;
}

const Operation* ClassInfo::findOperation(std::string_view opName) const {
  for (const Operation& op : operations)
    if (op.name == opName) return &op;
  return nullptr;
}

void ClassRegistry::addInfo(const ClassInfo& info) {
  if (find(info.name)) throw std::logic_error("component class registered twice: " + info.name);
  // Only the pointer is kept, so the description must outlive the registry.
  classes_.push_back(&info);
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  for (const ClassInfo* c : classes_)
    if (c->name == name) return c;
  return nullptr;
}

// Names are not checked across classes; the class registered first wins.
const NamedValue* ClassRegistry::findStatic(std::string_view name) const {
  for (const ClassInfo* c : classes_)
    for (const NamedValue& s : c->statics)
      if (s.name == name) return &s;
  return nullptr;
}

void ClassRegistry::addValue(NamedValue value) {
  if (findValue(value.name)) throw std::logic_error("value registered twice: " + value.name);
  values_.push_back(std::move(value));
}

// The pointer leads into values_, so a later addValue may invalidate it.
const NamedValue* ClassRegistry::findValue(std::string_view name) const {
  for (const NamedValue& v : values_)
    if (v.name == name) return &v;
  return nullptr;
}

void ClassRegistry::resetAllStatics() const {
  for (const ClassInfo* c : classes_)
    if (c->resetStatics) c->resetStatics();
}

}  // namespace vg
