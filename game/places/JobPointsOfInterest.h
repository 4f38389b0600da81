#pragma once
#include "game/places/PointsOfInterest.h"

namespace game {

// The job set: switched off by every job sign-up, which leaves the GPS button and the pause
// button as they are, and on, those two included, by the end of every job.
class JobPointsOfInterest : public PointsOfInterest {
  VG_COMPONENT(JobPointsOfInterest)
 public:
  JobPointsOfInterest();
  static void operations(vg::Operations<JobPointsOfInterest>& ops) { switchOperations(ops); }
  std::span<const MemberRule> rules() const override;
};

}  // namespace game
