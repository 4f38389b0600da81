#pragma once
// The records an advert network hands the game: an error, the value an impression earned,
// the reward of a rewarded advert, and a banner's size and place on the screen.
#include <cstdint>
#include <string>

namespace vg {

struct AdError {
  int code = 0;
  std::string message;
};

// An impression's worth, in millionths of the currency, as networks report paid events.
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
  int precision = 0;  // 0 unknown, 1 estimated, 2 publisher-provided, 3 precise
};

struct AdReward {
  std::string type;
  double amount = 0;
};

enum class AdFormat { Interstitial, Rewarded };

// In density-independent pixels; the standard banner is 320 x 50.
struct AdSize {
  int width = 320;
  int height = 50;
  static AdSize standardBanner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };

}  // namespace vg
