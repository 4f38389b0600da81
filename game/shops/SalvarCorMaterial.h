#pragma once
// Keeps a material's colour (the car's paint): restored when the scene starts, stored when
// the player leaves the paint menu.
#include "game/platform/render/Rendering.h"
#include "game/shops/ColourSaver.h"

namespace game {

class SalvarCorMaterial : public ColourSaver {
  VG_COMPONENT(SalvarCorMaterial)
 public:
  vg::Ref<vg::Material> material;
  vg::Color corPadrao{1, 1, 1, 1};

  void fields(vg::FieldVisitor& v) override {
    v.field("material", material);
    v.field("chavePrefs", chavePrefs);
    v.field("corPadrao", corPadrao);
  }
  static void operations(vg::Operations<SalvarCorMaterial>& ops) {
    ops("SalvarCorAtual", &SalvarCorMaterial::SalvarCorAtual);
  }
  void start() override {
    if (!refused()) material->color = read(corPadrao);
  }
  void SalvarCorAtual() {
    if (!refused()) write(material->color);
  }
};

}  // namespace game
