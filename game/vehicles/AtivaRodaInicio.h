#pragma once
// Puts the car's wheels on when the scene starts.
#include <vector>

#include "game/platform/Component.h"

namespace game {

class AtivaRodaInicio : public vg::Component {
  VG_COMPONENT(AtivaRodaInicio)
 public:
  std::vector<vg::ObjectRef> RodasCarro;

  void fields(vg::FieldVisitor& v) override { v.field("RodasCarro", RodasCarro); }
  void start() override;
};

}  // namespace game
