// The textures a material may name: a scene naming another does not load and says where;
// the flat ones are painted the same on every run and stay light, since they multiply the
// material's colour.
#include "PlatformFixture.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/render/TextureCatalog.h"

namespace vgtest {
namespace {

class TextureCatalogTest : public WorldFixture {
 protected:
  std::string errorOf(const std::string& texture) {
    try {
      load("objects:\n  - name: Assets\n    children:\n      - name: Tyre\n        components:\n"
           "          - type: Material\n            mainTexture: " +
           texture + "\n");
    } catch (const vg::SceneError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(TextureCatalogTest, AMaterialNamingATextureThatIsNoneOfTheGamesDoesNotLoad) {
  const std::string error = errorOf("pneu_limpx");
  for (const char* part : {"test.yaml:7:", "object \"Assets/Tyre\"", "component Material", "field \"mainTexture\"",
                           "\"pneu_limpx\" is not one of", "\"pneu_limpo\""})
    EXPECT_NE(error.find(part), std::string::npos) << part << " in: " << error;
  for (const char* fine : {"pneu_limpo", "ceu_dia_cubo", "clean", "\"\""}) {
    EXPECT_EQ(errorOf(fine), "") << fine;
    world.frame(1.0f / 60.0f);  // the next load replaces this scene
  }
}

TEST_F(TextureCatalogTest, FlatTexturesArePaintedAlikeEveryTimeAndCubeMapsAndUnknownNamesAreNot) {
  int painted = 0;
  for (const char* name : vg::kTextureNames) {
    const auto image = vg::paintTexture(name, 16);
    EXPECT_EQ(image.has_value(), *name && !vg::isCubeMap(name)) << name;
    if (!image) continue;
    ++painted;
    ASSERT_EQ(image->pixels.size(), 16u * 16u * 4u) << name;
    EXPECT_EQ(image->pixels, vg::paintTexture(name, 16)->pixels) << name;
    double sum = 0;
    for (std::size_t i = 0; i < image->pixels.size(); i += 4) sum += image->pixels[i + 1];
    // Light enough that the material's colour shows through (the tread's grooves darken a tyre).
    EXPECT_GT(sum / (16 * 16), 150) << name;
  }
  EXPECT_EQ(painted, 4);
  EXPECT_TRUE(vg::isCubeMap("ceu_noite_cubo"));
  EXPECT_FALSE(vg::paintTexture("pneu_limpx", 16));
  EXPECT_FALSE(vg::paintTexture("pneu_limpo", 0));
  // A clean coat is the colour as set.
  const auto clean = vg::paintTexture("clean", 8);
  for (unsigned char v : clean->pixels) EXPECT_GE(v, 240);
}

}  // namespace
}  // namespace vgtest
