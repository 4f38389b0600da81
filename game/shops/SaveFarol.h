#pragma once
// Keeps the headlight colour: restored to both lamps when the scene starts, stored when the
// player leaves the headlights menu.
#include "game/platform/render/Rendering.h"
#include "game/shops/ColourSaver.h"

namespace game {

class SaveFarol : public ColourSaver {
  VG_COMPONENT(SaveFarol)
 public:
  vg::Ref<vg::Light> Luz1, Luz2;
  vg::Color LuzFarol{1, 1, 1, 1};

  void fields(vg::FieldVisitor& v) override {
    v.field("chavePrefs", chavePrefs);
    VG_FIELDS(v, Luz1, Luz2, LuzFarol);
  }
  static void operations(vg::Operations<SaveFarol>& ops) { ops("SalvarCorAtual", &SaveFarol::SalvarCorAtual); }
  void start() override;
  void SalvarCorAtual();
};

}  // namespace game
