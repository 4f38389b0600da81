#pragma once
// A shop prompt for the player on foot ("Personagem"): the canvas shows while the
// character is inside, and the shop greets on every entry.
#include "game/platform/Component.h"
#include "game/platform/audio/AudioSource.h"

namespace game {

class OffCanvasPERSON : public vg::Component {
  VG_COMPONENT(OffCanvasPERSON)
 public:
  bool ToDentro = false;
  vg::ObjectRef Canvas1;
  vg::Ref<vg::AudioSource> AudioComercio;

  void fields(vg::FieldVisitor& v) override {
    v.field("ToDentro", ToDentro);
    v.field("Canvas1", Canvas1, vg::Need::Required);
    v.field("AudioComercio", AudioComercio, vg::Need::Required);
  }
  void update() override;
  void onTriggerEnter(vg::Collider& other) override;
  void onTriggerExit(vg::Collider& other) override;
};

}  // namespace game
