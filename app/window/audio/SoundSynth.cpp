#include "app/window/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace app {

namespace {

constexpr float kPi = 3.14159265f;
using Wave = std::function<float(float t)>;  // seconds → sample in [-1, 1]

std::vector<std::int16_t> render(float seconds, const Wave& wave) {
  const auto n = static_cast<std::size_t>(seconds * kSoundRate);
  std::vector<std::int16_t> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kSoundRate;
    // A few milliseconds of fade at both ends, so a clip never clicks.
    const float fade = std::min({1.0f, t / 0.005f, (seconds - t) / 0.005f});
    out[i] = static_cast<std::int16_t>(std::clamp(wave(t) * fade, -1.0f, 1.0f) * 30000.0f);
  }
  return out;
}

float noise(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
}

float tone(float hz, float t) { return std::sin(2 * kPi * hz * t); }
float square(float hz, float t) { return std::fmod(hz * t, 1.0f) < 0.5f ? 1.0f : -1.0f; }

std::vector<std::int16_t> horn() {
  // Two detuned notes a third apart, as a car's twin horn.
  return render(0.6f, [](float t) { return 0.3f * (square(415, t) + square(330, t)) * 0.8f; });
}

std::vector<std::int16_t> engine() {
  // A low rumble a whole number of cycles long, so it loops without a seam; the pitch
  // follows the speed.
  const float seconds = 30.0f / 55.0f;
  return render(seconds, [](float t) {
    return 0.45f * tone(55, t) + 0.25f * tone(110, t) + 0.15f * square(27.5f, t) + 0.1f * tone(165, t);
  });
}

std::vector<std::int16_t> indicator() {
  return render(0.04f, [](float t) { return std::exp(-t * 120) * tone(1800, t); });
}

std::vector<std::int16_t> door() {
  std::uint32_t state = 7;
  return render(0.25f, [state](float t) mutable { return std::exp(-t * 25) * (0.6f * tone(90, t) + 0.4f * noise(state)); });
}

std::vector<std::int16_t> spray() {
  std::uint32_t state = 11;
  return render(0.8f, [state](float) mutable { return 0.35f * noise(state); });
}

std::vector<std::int16_t> coin() {
  return render(0.35f, [](float t) { return std::exp(-t * 9) * (t < 0.08f ? tone(988, t) : tone(1319, t)) * 0.7f; });
}

std::vector<std::int16_t> siren() {
  // Up and down between 400 and 1000 Hz, once every two seconds: the phase is the integral
  // of 700 + 300 sin(pi t).
  return render(2.0f, [](float t) { return 0.5f * std::sin(2 * kPi * (700 * t - 300 / kPi * std::cos(kPi * t))); });
}

std::vector<std::int16_t> birds() {
  // Chirps now and then over the quiet of the day.
  return render(3.0f, [](float t) {
    const float cycle = std::fmod(t, 0.75f);
    if (cycle > 0.18f) return 0.0f;
    const float hz = 3200 + 1400 * std::sin(cycle * 60);
    return 0.25f * std::exp(-cycle * 14) * tone(hz, t);
  });
}

std::vector<std::int16_t> crickets() {
  return render(2.0f, [](float t) {
    const float cycle = std::fmod(t, 0.5f);
    return cycle < 0.12f ? 0.15f * tone(4600, t) * (std::fmod(t * 60, 1.0f) < 0.5f ? 1.0f : 0.2f) : 0.0f;
  });
}

std::vector<std::int16_t> greeting() {
  // A two-note chime at a place's door.
  return render(0.7f, [](float t) { return 0.4f * std::exp(-std::fmod(t, 0.3f) * 6) * tone(t < 0.3f ? 784 : 523, t); });
}

std::vector<std::int16_t> radioTune() {
  // A little tune over a bass, eight beats at 120 per minute, looping.
  static constexpr float kMelody[] = {523, 659, 784, 659, 587, 698, 880, 698};
  static constexpr float kBass[] = {131, 131, 175, 175, 147, 147, 196, 196};
  return render(4.0f, [](float t) {
    const auto beat = static_cast<std::size_t>(t * 2) % 8;
    const float inBeat = std::fmod(t * 2, 1.0f);
    return 0.3f * std::exp(-inBeat * 3) * tone(kMelody[beat], t) + 0.2f * tone(kBass[beat], t);
  });
}

struct Row {
  std::string_view name;
  std::vector<std::int16_t> (*make)();
  bool family = false;  // the name is a prefix: every clip that starts with it
};
const Row kClips[] = {
    {"buzina", horn},         {"motor", engine},     {"pisca", indicator}, {"porta", door},
    {"spray", spray},         {"moeda", coin},       {"sirene", siren},    {"passaros", birds},
    {"grilos", crickets},     {"musica", radioTune}, {"ola_", greeting, true},
};

}  // namespace

std::vector<std::int16_t> synthesizeClip(std::string_view name) {
  for (const Row& row : kClips)
    if (row.family ? name.substr(0, row.name.size()) == row.name : name == row.name) return row.make();
  return {};
}

}  // namespace app
