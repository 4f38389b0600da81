#pragma once
#include "game/places/PointsOfInterest.h"

namespace game {

// The delivery set: switched off by the start of every delivery contract and on by its
// finish, which leaves the GPS menu's place targets off (the GPS follows the delivery).
class DeliveryPointsOfInterest : public PointsOfInterest {
  VG_COMPONENT(DeliveryPointsOfInterest)
 public:
  DeliveryPointsOfInterest();
  static void operations(vg::Operations<DeliveryPointsOfInterest>& ops) { switchOperations(ops); }
  std::span<const MemberRule> rules() const override;
};

}  // namespace game
