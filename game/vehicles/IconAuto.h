#pragma once
// A gate on the road to a place: the player's car driving through it puts the place's
// icon, collider and prompt back.
#include "game/places/OffCanvas.h"
#include "game/platform/Component.h"

namespace game {

class IconAuto : public vg::Component {
  VG_COMPONENT(IconAuto)
 public:
  vg::ObjectRef Icone;
  vg::ObjectRef Colisor;
  vg::Ref<OffCanvas> Trigger;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, Icone, Colisor, Trigger); }
  static void operations(vg::Operations<IconAuto>& ops) { ops("Ativa", &IconAuto::Ativa); }
  void onTriggerEnter(vg::Collider& other) override;

  void Ativa();
};

}  // namespace game
