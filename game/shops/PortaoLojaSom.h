#pragma once
// The sound shop's gate: open while the player's car is inside its trigger, shut otherwise.
#include <string>

#include "game/platform/Component.h"
#include "game/platform/render/Animator.h"

namespace game {

class PortaoLojaSom : public vg::Component {
  VG_COMPONENT(PortaoLojaSom)
 public:
  vg::Ref<vg::Animator> PortaoSom;
  std::string Abre = "PortaoAbre", Fecha = "PortaoFecha";  // the opening and closing clips
  bool ToDentro = false;

  void fields(vg::FieldVisitor& v) override {
    VG_FIELDS(v, PortaoSom, Abre, Fecha, ToDentro);
  }
  void onTriggerEnter(vg::Collider& other) override;
  void onTriggerExit(vg::Collider& other) override;
  void update() override;
};

}  // namespace game
