// The window's sound device on OpenAL Soft's wave writer (no sound card needed): a playing
// source is heard in what the device mixed, a paused one and an unknown clip are not, and
// the sounds the game makes by code exist under their scene names.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "WindowFixture.h"
#include "app/window/audio/SoundDevice.h"
#include "app/window/audio/SoundSynth.h"
#include "game/platform/audio/AudioSource.h"

namespace {

namespace fs = std::filesystem;

// The loudest sample of a WAV file, as 16-bit: the device writes 16-bit integers or 32-bit
// floats, after a header whose length depends on the format.
int loudest(const fs::path& wav) {
  std::ifstream in(wav, std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u16 = [&](std::size_t i) { return static_cast<unsigned>(static_cast<std::uint8_t>(b[i]) | (static_cast<std::uint8_t>(b[i + 1]) << 8)); };
  auto u32 = [&](std::size_t i) { return u16(i) | (u16(i + 2) << 16); };
  unsigned bits = 16;
  int peak = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.data() + at, 4);
    const std::size_t size = u32(at + 4), body = at + 8;
    if (id == "fmt " && body + 16 <= b.size()) bits = u16(body + 14);
    if (id == "data") {
      const std::size_t end = std::min(b.size(), body + size);
      for (std::size_t i = body; i + bits / 8 <= end; i += bits / 8) {
        float v = 0;
        if (bits == 16) v = static_cast<float>(static_cast<std::int16_t>(u16(i)));
        else if (bits == 32) {
          const std::uint32_t raw = u32(i);
          float f;
          std::memcpy(&f, &raw, sizeof f);
          v = f * 32767.0f;
        }
        peak = std::max(peak, static_cast<int>(std::fabs(v)));
      }
      break;
    }
    at = body + size + (size & 1);
  }
  return peak;
}

class SoundDeviceTest : public WindowFixture {
 protected:
  void SetUp() override {
    // OpenAL reads its configuration once a process: one folder for every test here.
    dir = fs::temp_directory_path() / ("viagora_sound_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "alsoft.conf") << "[general]\ndrivers=wave\n[wave]\nfile=" << (dir / "out.wav").string() << "\n";
    ::setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
    load(R"(objects:
  - name: Buzina
    components: [{type: AudioSource, clip: buzina, spatialBlend: 0}]
  - name: Estranho
    components: [{type: AudioSource, clip: nao_existe}])");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove(dir / "out.wav", ec);
  }
  // Runs the device for a while, then closes it so the wave file is complete.
  int play(const std::function<void(app::SoundDevice&)>& during) {
    std::error_code ec;
    fs::remove(dir / "out.wav", ec);
    {
      auto device = app::SoundDevice::open(log);
      if (!device) return -1;
      during(*device);
    }
    return loudest(dir / "out.wav");
  }
  vg::AudioSource& source(const char* path) { return *at(path).getComponent<vg::AudioSource>(); }
  fs::path dir;
};

void runFor(app::SoundDevice& device, const vg::World& world, int milliseconds) {
  for (int t = 0; t < milliseconds; t += 20) {
    device.update(world, app::ViewPose{});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

TEST_F(SoundDeviceTest, APlayingHornIsHeardAndAPausedOneIsNot) {
  source("Buzina").play();
  int voices = 0;
  const int heard = play([&](app::SoundDevice& d) {
    runFor(d, world, 200);
    voices = d.playingVoices();
    runFor(d, world, 700);
  });
  ASSERT_NE(heard, -1) << "OpenAL's wave writer did not open";
  EXPECT_GT(heard, 3000);
  EXPECT_EQ(voices, 1);

  source("Buzina").pause();
  const int quiet = play([&](app::SoundDevice& d) { runFor(d, world, 200); });
  EXPECT_LT(quiet, 100);
}

TEST_F(SoundDeviceTest, AnUnknownClipIsSilentAndSaidOnce) {
  source("Estranho").play();
  const int heard = play([&](app::SoundDevice& d) { runFor(d, world, 100); });
  ASSERT_NE(heard, -1);
  EXPECT_LT(heard, 100);
  int said = 0;
  for (const auto& line : log.lines()) said += line.text.find("no sound named \"nao_existe\"") != std::string::npos;
  EXPECT_EQ(said, 1);
  // The source still says it plays, as a script reads it.
  EXPECT_TRUE(source("Estranho").isPlaying());
}

TEST(SoundSynth, EveryClipOfTheScenesIsMadeByCode) {
  for (const char* clip : {"buzina", "grilos", "passaros", "sirene", "ola_banco", "ola_lojaroupa2", "motor", "pisca",
                           "porta", "spray", "moeda", "musica"}) {
    const std::vector<std::int16_t> samples = app::synthesizeClip(clip);
    ASSERT_FALSE(samples.empty()) << clip;
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 2000) << clip;
  }
  EXPECT_TRUE(app::synthesizeClip("ola").empty());  // the family is "ola_…"
  EXPECT_TRUE(app::synthesizeClip("").empty());
}
