#include "game/platform/Event.h"

#include <array>

#include "game/platform/GameObject.h"

namespace vg {

void Event::invoke() const {
  // Copies: a listener may add listeners or rebind the event it was called from.
  const auto bindings = sceneBindings_;
  for (const SceneBinding& b : bindings) {
    GameObject* target = b.target.get();
    if (!target) continue;  // its object was destroyed
    if (b.objectOperation) {
      b.objectOperation->call(*target, b.argument);
    } else if (b.operation) {
      if (Component* c = target->getComponent(b.className)) b.operation->call(*c, b.argument);
    }
  }
  const auto listeners = listeners_;
  for (const auto& l : listeners) l();
}

const ObjectOperation* findObjectOperation(std::string_view name) {
  static const std::array<ObjectOperation, 1> kOperations{{
      {"SetActive", ArgKind::Bool, [](GameObject& o, const Value& v) { o.setActive(std::get<bool>(v)); }},
  }};
  for (const ObjectOperation& op : kOperations)
    if (op.name == name) return &op;
  return nullptr;
}

}  // namespace vg
