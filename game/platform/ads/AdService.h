#pragma once
// Our own advertising service, standing in for a mobile advert network and behaving like
// one: it initialises, makes banner views, and loads interstitial and rewarded adverts that
// arrive as an advert or an error record. Every answer reaches the game on its own thread,
// between frames. Offline, loads fail; online, a load finds an advert as often as the fill
// rate says, after the latency. The window draws the banners and the full-screen advert and
// lets the player close it; a script closes it with `advert close`.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/platform/ads/AdNetwork.h"
#include "game/platform/ads/AdRecords.h"
#include "game/platform/ads/BannerView.h"
#include "game/platform/ads/FullScreenAd.h"

namespace vg {

class AdService {
 public:
  using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

  explicit AdService(const Network& reach) : net_(std::make_shared<AdNetwork>(reach)) {}

  // `done` hears, between frames, that the service is ready.
  void initialize(std::function<void()> done);
  bool initialized() const { return net_->initialized; }
  std::shared_ptr<BannerView> createBanner(std::string adUnitId, AdSize size, AdPosition position);
  // Exactly one of the two arrives: an advert ready to show, or why there is none.
  void load(AdFormat format, std::string adUnitId, Loaded done);

  AdSettings& settings() { return net_->settings; }
  void reseed(std::uint32_t seed) { net_->random.reseed(seed); }
  // Called by the frame loop with real seconds.
  void advance(float seconds) { net_->advance(seconds); }

  // What the screen shows.
  const FullScreenAd* onScreen() const { return net_->onScreen().get(); }
  float secondsLeft() const;
  std::vector<std::shared_ptr<const BannerView>> shownBanners() const;
  // The player's close button; false when nothing is up.
  bool closeOnScreen();
  // The player tapped the advert on screen.
  void clickOnScreen();

 private:
  std::shared_ptr<AdNetwork> net_;
};

}  // namespace vg
