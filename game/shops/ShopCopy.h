#pragma once
// A per-model copy of a shop: the same class over another row of the model table,
// registered under its own name ("Loja_RodasSW4"). `Base` takes the row in its
// constructor and lists its operations as a template over the registered class.
#include "game/platform/Component.h"

namespace game {

template <class Base, const char* Name, int Model>
class ShopCopy final : public Base {
 public:
  static constexpr const char* kClassName = Name;
  ShopCopy() : Base(Model) {}
  const vg::ClassInfo& classInfo() const override { return vg::ClassInfo::of<ShopCopy>(); }
  static void operations(vg::Operations<ShopCopy>& ops) { Base::listOperations(ops); }
};

}  // namespace game
