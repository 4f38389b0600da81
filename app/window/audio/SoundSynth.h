#pragma once
// The game's sounds, made by code when the sound device opens (nothing is downloaded or
// read from disk): one row per clip name, the names the scene files use, and a family
// row for the places' greetings ("ola_banco", "ola_bar", …). Mono 16-bit samples.
#include <cstdint>
#include <string_view>
#include <vector>

namespace app {

constexpr int kSoundRate = 22050;  // samples per second

// The samples of the clip; empty for a name the game has no sound for.
std::vector<std::int16_t> synthesizeClip(std::string_view name);

// The sounds the front end plays by itself, not through a scene's audio source.
inline constexpr std::string_view kEngineClip = "motor";      // a loop, its pitch follows the speed
inline constexpr std::string_view kIndicatorClip = "pisca";   // one tick of the indicator
inline constexpr std::string_view kRadioClip = "musica";      // the radio's tune, a loop

}  // namespace app
