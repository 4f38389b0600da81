#pragma once
// The load both full-screen placements make: the advert held so far is let go, the load is
// said, and the answer, an advert or an error, is said and handed on while the placement
// lives.
#include <functional>
#include <memory>
#include <string>

#include "game/platform/Component.h"
#include "game/platform/ads/AdService.h"

namespace game {

struct FullScreenTexts {
  const char* loading;     // "Loading the interstitial ad."
  const char* failed;      // followed by the error's text
  const char* loadedWith;  // followed by the response
};

void loadFullScreen(vg::Component& placement, vg::AdFormat format, const std::string& adUnitId,
                    std::shared_ptr<vg::FullScreenAd>& held, const FullScreenTexts& texts,
                    std::function<void(const std::shared_ptr<vg::FullScreenAd>&)> loaded,
                    std::function<void(const vg::AdError&)> failed = {});

}  // namespace game
