#pragma once
#include <string>

#include "game/navigation/GPS.h"
#include "game/platform/Component.h"

namespace game {

// The GPS menu's buttons route from `player` (the driven vehicle) to their destination.
class AtivarGPS : public vg::Component {
  VG_COMPONENT(AtivarGPS)
 public:
  vg::ObjectRef player;
  vg::Ref<GPS> gps;
  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, player, gps); }
  static void operations(vg::Operations<AtivarGPS>& ops);
  void LigarGPS(vg::GameObject* destination);
  // From a scene binding: the destination by its path.
  void LigarGPSPara(const std::string& destinationPath);
};

}  // namespace game
