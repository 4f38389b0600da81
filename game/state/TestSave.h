#pragma once
// Keeps which one object of a list is shown, under "ActiveGameObjectIndex". The choice is
// stored only when asked (key S or the bound operation), and written to disk at once.
#include <vector>

#include "game/platform/Component.h"

namespace game {

class TestSave : public vg::Component {
  VG_COMPONENT(TestSave)
 public:
  std::vector<vg::ObjectRef> Objs;
  int activeObjectIndex = 0;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, Objs, activeObjectIndex); }
  static void operations(vg::Operations<TestSave>& ops) {
    ops("SetActiveGameObject", &TestSave::SetActiveGameObject);
    ops("SaveActiveGameObjectState", &TestSave::SaveActiveGameObjectState);
  }
  void start() override;
  void update() override;

  // Shows Objs[index] and hides every other; an index outside the list hides them all.
  void SetActiveGameObject(int index);
  void SaveActiveGameObjectState();
};

}  // namespace game
