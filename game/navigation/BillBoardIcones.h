#pragma once
#include <vector>

#include "game/platform/Component.h"

namespace game {

// Turns the map icons to face the minimap camera every frame.
class BillBoardIcones : public vg::Component {
  VG_COMPONENT(BillBoardIcones)
 public:
  std::vector<vg::ObjectRef> icones;
  vg::ObjectRef cameraMinimapa;
  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, icones, cameraMinimapa); }
  void update() override;
};

}  // namespace game
