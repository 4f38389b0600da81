#pragma once
// The window's inspector: the scene's objects as a tree, and the chosen object's active flag,
// transform and components with every field a scene may set, editable in place, through the
// same field lists the scene files use; then the save's entries and the whole log.
#include <string>

#include "app/window/StoreAndLogPanels.h"
#include "game/platform/Ref.h"

namespace vg {
class GameObject;
class World;
}  // namespace vg

namespace app {

class Inspector {
 public:
  // Draws the inspector window while `*open`; its close button clears it.
  void draw(vg::World& world, vg::KeyValueStore& store, const vg::Log& log, bool* open);
  vg::GameObject* selected() const { return selected_.get(); }
  void select(vg::GameObject* o) { selected_ = vg::ObjectRef(o); }

 private:
  void drawTree(vg::GameObject& o);
  void drawObject(vg::GameObject& o);

  vg::ObjectRef selected_;  // reads empty once the object is destroyed
  std::string storeFilter_;
  LogFilter logFilter_;
};

}  // namespace app
