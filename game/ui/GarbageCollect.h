#pragma once
// Forces a collection of the managed memory every 5 seconds, the first 5 seconds after the
// scene starts.
#include "game/platform/Component.h"

namespace game {

class GarbageCollect : public vg::Component {
  VG_COMPONENT(GarbageCollect)
 public:
  static constexpr float kPeriod = 5;
  static void operations(vg::Operations<GarbageCollect>& ops) { ops("RodaLimpeza", &GarbageCollect::RodaLimpeza); }
  void start() override;
  void RodaLimpeza();
};

}  // namespace game
