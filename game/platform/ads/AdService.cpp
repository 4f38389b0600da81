/*
 * Turns the game's advert requests into callbacks posted on the shared AdNetwork, so answers come
 * out of advance() and not from inside the request. Those callbacks hold the network weakly: it
 * stores them itself, and a strong pointer would make it keep itself alive.
 */
#include "game/platform/ads/AdService.h"

#include <algorithm>

namespace vg {

void AdService::initialize(std::function<void()> done) {
  net_->post(0, [net = std::weak_ptr<AdNetwork>(net_), done = std::move(done)] {
    if (auto n = net.lock()) n->initialized = true;
    if (done) done();
  });
}

std::shared_ptr<BannerView> AdService::createBanner(std::string adUnitId, AdSize size, AdPosition position) {
  auto banner = std::make_shared<BannerView>(net_, std::move(adUnitId), size, position);
  auto& list = net_->banners();
  // Expired banners are pruned only here; shownBanners() merely skips them.
  std::erase_if(list, [](const std::weak_ptr<BannerView>& b) { return b.expired(); });
  list.push_back(banner);
  return banner;
}

void AdService::load(AdFormat format, std::string adUnitId, Loaded done) {
  std::weak_ptr<AdNetwork> weak = net_;
  // Latency is fixed at the request, but reach and fill rate are read when the answer falls due,
  // so a connection lost meanwhile fails the load.
  net_->post(net_->settings.latency, [weak, format, unit = std::move(adUnitId), done = std::move(done)] {
    std::shared_ptr<AdNetwork> net = weak.lock();
    if (!net) return;
    if (!net->online()) return done(nullptr, AdError{2, "Network error."});
    if (!net->fills()) return done(nullptr, AdError{3, "No fill."});
    const int id = net->nextResponseId();
    const std::string response = "{ResponseId: viagora-" + std::to_string(id) + ", AdUnit: " + unit +
                                 ", Adapter: viagora-ads}";
    done(std::make_shared<FullScreenAd>(net, format, unit, response, AdReward{"Reais", 1}), std::nullopt);
  });
}

float AdService::secondsLeft() const {
  if (!net_->onScreen()) return 0;
  // With shownUntil at 12 and the clock at 9.5, this gives 2.5.
  return static_cast<float>(std::max(0.0, net_->shownUntil() - net_->clock()));
}

std::vector<std::shared_ptr<const BannerView>> AdService::shownBanners() const {
  std::vector<std::shared_ptr<const BannerView>> out;
  for (const auto& weak : net_->banners())
    if (auto b = weak.lock(); b && b->shown()) out.push_back(b);
  return out;
}

bool AdService::closeOnScreen() {
  if (!net_->onScreen()) return false;
  // Closing this way counts as not earned, however little time was left.
  net_->closeScreen(false);
  return true;
}

void AdService::clickOnScreen() {
  if (const auto& ad = net_->onScreen()) ad->click();
}

}  // namespace vg
