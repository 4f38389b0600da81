#pragma once
#include <vector>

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
  void fields(vg::FieldVisitor& v) override;

  // The delivery suppliers, switched with the job set: a job vehicle in a supplier's
  // prompt must not take a delivery, whose finish would bring the job posts back mid-job.
  vg::Ref<PointsOfInterest> Fornecedores;
  // The driving school's way in (its map icon, with the door under it), switched with the
  // job set: a lesson started with a job signed up would take the own car and the HUD from
  // under the job, and its end would hand the city back with the job still on.
  vg::ObjectRef AutoEscola;
  // The own car's places that answer any vehicle the player drives, besides the workshop (the
  // mud, the speed cameras, the sound shop, the trailer shop's way in): with the own car parked
  // for the job, the job vehicle must not be taken for it (into a shop, the own tyres muddied,
  // a camera's reading). Off with the job set, on at its end.
  std::vector<vg::ObjectRef> FechadosDoCarro;

 protected:
  void switched(bool on) override;
};

}  // namespace game
