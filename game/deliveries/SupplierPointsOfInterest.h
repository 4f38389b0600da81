#pragma once
#include "game/places/PointsOfInterest.h"

namespace game {

// The delivery suppliers as a set of the busy switch: each supplier's place, with its icon,
// prompt and menu, off while a job runs. The job set switches it along with its own members.
class SupplierPointsOfInterest : public PointsOfInterest {
  VG_COMPONENT(SupplierPointsOfInterest)
 public:
  SupplierPointsOfInterest();
  static void operations(vg::Operations<SupplierPointsOfInterest>& ops) { switchOperations(ops); }
  std::span<const MemberRule> rules() const override;
};

}  // namespace game
