#pragma once
// Keeps whether each object of a list is shown, one int entry per object under a prefix.
#include <string>
#include <vector>

#include "game/platform/Component.h"

namespace game {

class SaveObjs : public vg::Component {
  VG_COMPONENT(SaveObjs)
 public:
  std::string idUnica;  // the key prefix: entries idUnica0, idUnica1, …
  std::vector<vg::ObjectRef> objs;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, idUnica, objs); }
  static void operations(vg::Operations<SaveObjs>& ops) {
    ops("Load", &SaveObjs::Load);
    ops("Save", &SaveObjs::Save);
  }
  void start() override { Load(); }

  // Shows exactly the objects whose entry is 1; an absent entry reads as 0 (hidden).
  void Load();
  // Stores 1 for each object shown in the scene (itself and all its parents), else 0.
  void Save();

 private:
  std::string keyOf(std::size_t index) const { return idUnica + std::to_string(index); }
};

}  // namespace game
