#pragma once
// The traffic switch: off clears the road traffic around the player and stops the traffic
// manager, showing the on button; on starts it again. Off while the traffic is off already
// changes nothing.
#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class DesativaTrafego : public vg::Component {
  VG_COMPONENT(DesativaTrafego)
 public:
  vg::ObjectRef player;
  float distanceToRemove = 150;
  vg::Ref<vg::Button> Ativa, Desativa;
  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<DesativaTrafego>& ops);
  void start() override;
  void DesativaTraffic();
  void AtivaTraffic();
};

}  // namespace game
