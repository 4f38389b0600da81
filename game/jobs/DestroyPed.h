#pragma once
// A walker that is removed for good where it meets a marker tagged "Teleporte".
#include "game/platform/Component.h"

namespace game {

class DestroyPed : public vg::Component {
  VG_COMPONENT(DestroyPed)
 public:
  void onTriggerEnter(vg::Collider& other) override;
};

}  // namespace game
