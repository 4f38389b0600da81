#pragma once
// A shop prompt for the player on foot ("Personagem"): the canvas shows while the
// character is inside, and the shop greets on every entry.
#include "game/places/ProximityPrompt.h"
#include "game/platform/audio/AudioSource.h"

namespace game {

class OffCanvasPERSON : public ProximityPrompt {
  VG_COMPONENT(OffCanvasPERSON)
 public:
  vg::Ref<vg::AudioSource> AudioComercio;

  void fields(vg::FieldVisitor& v) override { ProximityPrompt::fields(v); VG_FIELDS(v, AudioComercio); }
  void onTriggerEnter(vg::Collider& other) override;
  void onTriggerStay(vg::Collider& other) override;
  void onTriggerExit(vg::Collider& other) override;
};

}  // namespace game
