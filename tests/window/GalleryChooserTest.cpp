// The window's picture chooser lists the pictures folder's regular files of the asked type,
// in any case and in name order; and the map shows a car's paint, tinted by its skin.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/window/GalleryChooser.h"
#include "app/window/PaintColour.h"
#include "tests/window/WindowFixture.h"

namespace {

namespace fs = std::filesystem;

TEST(GalleryChooser, ListsTheRegularFilesOfTheAskedTypeInNameOrder) {
  const fs::path folder = fs::temp_directory_path() / ("viagora_gallery_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "pasta.png");
  for (const char* name : {"b.png", "A.PNG", "c.jpg", "sem_extensao"}) std::ofstream(folder / name) << "x";
  ASSERT_EQ(::mkfifo((folder / "fila.png").c_str(), 0600), 0);
  const auto png = app::GalleryChooser::pictures(folder, vg::GalleryPicker::extensionFor("image/png"));
  ASSERT_EQ(png.size(), 2u);
  EXPECT_EQ(png[0].filename(), "A.PNG");
  EXPECT_EQ(png[1].filename(), "b.png");
  EXPECT_EQ(app::GalleryChooser::pictures(folder, "").size(), 4u);  // still no folder, no FIFO
  EXPECT_TRUE(app::GalleryChooser::pictures(folder / "nao_existe", ".png").empty());
  fs::remove_all(folder);
}

TEST(PaintColour, TheMaterialsColourTintedByTheSkinsMeanColour) {
  vg::RgbaImage half;
  half.width = 8;
  half.height = 1;
  // Pixels 0 and 4 are the ones sampled: one red, one blue.
  for (int i = 0; i < 8; ++i) {
    const unsigned char r = i < 4 ? 255 : 0;
    half.pixels.insert(half.pixels.end(), {r, 0, static_cast<unsigned char>(255 - r), 255});
  }
  const vg::Color mean = app::meanColour(half);
  EXPECT_FLOAT_EQ(mean.r, 0.5f);
  EXPECT_FLOAT_EQ(mean.g, 0.0f);
  EXPECT_FLOAT_EQ(mean.b, 0.5f);
  EXPECT_FLOAT_EQ(app::meanColour(vg::RgbaImage{}).r, 1.0f);
}

class PaintOnTheMap : public WindowFixture {};

TEST_F(PaintOnTheMap, ACarShowsItsPaintAndItsSkinsTintAndAnObjectWithoutMaterialNone) {
  load(R"(objects:
  - {name: Pintura, components: [{type: Material, color: [0.5, 1, 1, 1]}]}
  - {name: Carro, components: [{type: Renderer, material: Pintura}]}
  - {name: Nu, components: [{type: Renderer}]}
)");
  const vg::RuntimeTextures& textures = services.textures;
  auto paint = app::paintColour(at("Carro"), textures);
  ASSERT_TRUE(paint);
  EXPECT_FLOAT_EQ(paint->r, 0.5f);
  EXPECT_FALSE(app::paintColour(at("Nu"), textures));
  // A blue skin under the paint's tint.
  vg::RgbaImage blue;
  blue.width = blue.height = 2;
  for (int i = 0; i < 4; ++i) blue.pixels.insert(blue.pixels.end(), {0, 0, 255, 255});
  at("Pintura").getComponent<vg::Material>()->mainTexture = services.textures.add(std::move(blue));
  paint = app::paintColour(at("Carro"), textures);
  EXPECT_FLOAT_EQ(paint->r, 0.0f);
  EXPECT_FLOAT_EQ(paint->b, 1.0f);
  // A skin that was released leaves the paint alone.
  services.textures.release(at("Pintura").getComponent<vg::Material>()->mainTexture);
  EXPECT_FLOAT_EQ(app::paintColour(at("Carro"), textures)->r, 0.5f);
}

}  // namespace
