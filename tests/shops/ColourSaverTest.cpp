// The two colour savers (headlights and paint) share their first key prefix: two savers on
// one prefix are refused when the scene loads, and neither restores nor stores; savers on
// prefixes of their own each keep their colour.
#include <string>

#include "game/platform/render/Rendering.h"
#include "game/shops/SalvarCorMaterial.h"
#include "game/shops/SaveFarol.h"
#include "tests/support/SceneFixture.h"

namespace {

class ColourSaverTest : public SceneFixture {
 protected:
  void scene(const std::string& farolPrefix, const std::string& pinturaPrefix) {
    scenes["Cidade"] = R"(objects:
  - {name: Pintura, components: [{type: Material, color: [0.5, 0.5, 0.5, 1]}]}
  - {name: Farol1, components: [{type: Light}]}
  - {name: Farol2, components: [{type: Light}]}
  - name: Salvos
    components:
      - {type: SaveFarol, chavePrefs: )" + farolPrefix + R"(, Luz1: Farol1, Luz2: Farol2, LuzFarol: [1, 1, 0, 1]}
      - {type: SalvarCorMaterial, material: Pintura, chavePrefs: )" + pinturaPrefix + R"(, corPadrao: [0, 0, 1, 1]}
)";
  }
};

TEST_F(ColourSaverTest, TwoSaversOnOnePrefixAreRefusedAtLoadAndStoreNothing) {
  store.setFloat("corMaterial_r", 0.25f);
  scene("corMaterial", "corMaterial");
  load("Cidade");
  frames(1);
  EXPECT_EQ(errorLines("the key prefix \"corMaterial\" is also used by"), 2);
  EXPECT_TRUE(get<game::SaveFarol>("Salvos").refused());
  EXPECT_TRUE(get<game::SalvarCorMaterial>("Salvos").refused());
  // Neither restores: the scene's own colours stay.
  EXPECT_EQ(get<vg::Material>("Pintura").color.r, 0.5f);
  EXPECT_EQ(get<vg::Light>("Farol1").color.r, vg::Light{}.color.r);
  // Neither stores over the other.
  get<vg::Material>("Pintura").color = {0.9f, 0.1f, 0.1f, 1};
  get<game::SalvarCorMaterial>("Salvos").SalvarCorAtual();
  get<game::SaveFarol>("Salvos").SalvarCorAtual();
  EXPECT_EQ(store.getFloat("corMaterial_r"), 0.25f);
  EXPECT_FALSE(store.hasKey("corMaterial_g"));
}

TEST_F(ColourSaverTest, SaversOnPrefixesOfTheirOwnKeepTheirColoursApart) {
  store.setFloat("corFarol_r", 0.3f);
  scene("corFarol", "corPintura");
  load("Cidade");
  frames(1);
  EXPECT_EQ(errorLines("is also used by"), 0);
  // Stored parts are restored, missing ones come from the defaults.
  EXPECT_EQ(get<vg::Light>("Farol2").color.r, 0.3f);
  EXPECT_EQ(get<vg::Light>("Farol2").color.g, 1.0f);
  EXPECT_EQ(get<vg::Material>("Pintura").color.b, 1.0f);
  get<vg::Material>("Pintura").color = {0.9f, 0.1f, 0.1f, 1};
  get<game::SalvarCorMaterial>("Salvos").SalvarCorAtual();
  get<game::SaveFarol>("Salvos").SalvarCorAtual();
  EXPECT_EQ(store.getFloat("corPintura_r"), 0.9f);
  EXPECT_EQ(store.getFloat("corFarol_r"), 0.3f);
  EXPECT_EQ(store.getFloat("corFarol_b"), 0.0f);
}

}  // namespace
