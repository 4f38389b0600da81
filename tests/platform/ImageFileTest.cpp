// Picture files from outside the game: only regular files under the byte cap whose size,
// read before decoding, stays under the pixel cap; larger pictures are scaled down.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/platform/gallery/ImageFile.h"

namespace {

namespace fs = std::filesystem;

// The tests put real files in a temporary directory and pass their paths to vg::loadImageFile,
// then read the outcome from its ok flag, error text and image. The second argument limits the
// size of the result, with 0 leaving the picture as it is, and an optional third sets the byte and
// pixel caps. The stream here is a temporary that closes at the end of the statement, so the bytes
// are written out before a test loads the file.
void writeBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// A 2x2 red RGB picture.
const unsigned char kPng2x2[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD, 0xD4, 0x9A, 0x73, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x44, 0x0C, 0x10, 0x0A, 0x00, 0x1F, 0xEE, 0x03, 0xFD, 0x8B, 0x5F, 0x14, 0xD4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

struct ImageFileTest : ::testing::Test {
  // The process id keeps test processes running at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("vg_image_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  // This runs even when an ASSERT ends the test early, so the pipe and pictures do not stay
  // behind.
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ImageFileTest, RefusesWhatIsNotARegularPictureFile) {
  const fs::path fifo = dir / "fila.png";
  // Opening a pipe for reading normally waits for a writer, so a loader that opened it before
  // checking its type could hang here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  writeBytes(dir / "falso.png", "not a picture at all");
  struct Case {
    std::string path;
    const char* why;
  };
  // /dev/zero never ends, so reading it whole would not finish; the kind of file has to decide.
  const Case cases[] = {{dir.string(), "not a regular file"},   {fifo.string(), "not a regular file"},
                        {"/dev/zero", "not a regular file"},    {(dir / "nada.png").string(), "no such file"},
                        {(dir / "falso.png").string(), "not a picture"}, {"", "no path"}};
  for (const Case& c : cases) {
    const vg::ImageLoad r = vg::loadImageFile(c.path, 64);
    EXPECT_FALSE(r.ok) << c.path;
    EXPECT_EQ(r.error, c.why) << c.path;
  }
}

TEST_F(ImageFileTest, CapsBytesAndPixelsBeforeDecodingAndScalesDown) {
  const fs::path png = dir / "skin.png";
  // The length is passed explicitly because the data holds zero bytes: built from the pointer
  // alone, the string would stop after 8 bytes.
  writeBytes(png, std::string(reinterpret_cast<const char*>(kPng2x2), sizeof kPng2x2));
  const vg::ImageLoad whole = vg::loadImageFile(png.string(), 0);
  ASSERT_TRUE(whole.ok) << whole.error;
  EXPECT_EQ(whole.image.width, 2);
  // Four bytes a pixel, 16 in all, although the file stores RGB without alpha.
  EXPECT_EQ(whole.image.pixels.size(), 2u * 2u * 4u);

  const vg::ImageLoad scaled = vg::loadImageFile(png.string(), 1);
  ASSERT_TRUE(scaled.ok) << scaled.error;
  EXPECT_EQ(scaled.image.width, 1);
  EXPECT_EQ(scaled.image.height, 1);

  EXPECT_FALSE(vg::loadImageFile(png.string(), 0, {.maxFileBytes = 10}).ok);
  // 2 x 2 is 4 pixels, one over the cap.
  const vg::ImageLoad tooMany = vg::loadImageFile(png.string(), 0, {.maxPixels = 3});
  EXPECT_FALSE(tooMany.ok);
  EXPECT_NE(tooMany.error.find("over the cap of 3 pixels"), std::string::npos);
}

}  // namespace
