#pragma once
// The fuel station's sound: plays when the player drives into its trigger.
#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/audio/AudioSource.h"

namespace game {

class SoundPlay : public vg::Component {
  VG_COMPONENT(SoundPlay)
 public:
  vg::Ref<vg::AudioSource> CombustivelPlay;
  void fields(vg::FieldVisitor& v) override;
  void onTriggerEnter(vg::Collider& other) override;
};

}  // namespace game
