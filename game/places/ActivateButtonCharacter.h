#pragma once
// The enter-vehicle button beside a vehicle: it shows the moment the player on foot
// ("Personagem") comes close and goes the moment they walk away.
#include "game/platform/Component.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class ActivateButtonCharacter : public vg::Component {
  VG_COMPONENT(ActivateButtonCharacter)
 public:
  vg::Ref<vg::Image> EntrarVeiculo;
  vg::ObjectRef Botao;
  bool ToDentro = false;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, EntrarVeiculo, Botao, ToDentro); }
  void onTriggerEnter(vg::Collider& other) override;
  void onTriggerExit(vg::Collider& other) override;

 private:
  void offer(bool on);
};

}  // namespace game
