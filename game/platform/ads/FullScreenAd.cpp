/*
 * Runs the one showing a full-screen advert gets. show() claims the screen from the network, then
 * queues opened, impression and paid in that order. Handlers run from the network's queue, and
 * raise() drops those that come up after destroy(). closed() is private and reached by AdNetwork
 * as a friend.
 */
#include "game/platform/ads/FullScreenAd.h"

#include "game/platform/ads/AdNetwork.h"

namespace vg {

FullScreenAd::FullScreenAd(std::weak_ptr<AdNetwork> network, AdFormat format, std::string adUnitId,
                           std::string response, AdReward reward)
    : network_(std::move(network)),
      format_(format),
      adUnitId_(std::move(adUnitId)),
      response_(std::move(response)),
      reward_(std::move(reward)) {}

bool FullScreenAd::canShow() const { return !shown_ && !destroyed_ && !network_.expired(); }

void FullScreenAd::raise(std::function<void(FullScreenAd&)> event) {
  std::shared_ptr<AdNetwork> net = network_.lock();
  if (!net) return;
  net->post(0, [self = weak_from_this(), event = std::move(event)] {
    std::shared_ptr<FullScreenAd> ad = self.lock();
    if (ad && !ad->destroyed_) event(*ad);
  });
}

void FullScreenAd::show(Earned earned) {
  std::shared_ptr<AdNetwork> net = network_.lock();
  if (!net || destroyed_) return;
  // The queued event owns its copy of the error, while `this` is used only during show().
  auto fail = [this](int code, std::string why) {
    raise([e = AdError{code, std::move(why)}](FullScreenAd& ad) {
      if (ad.events.failed) ad.events.failed(e);
    });
  };
  if (shown_) return fail(1, "The ad has already been shown.");
  // shown_ is set only once the network accepts, so an advert refused here with code 2 can be
  // tried again later.
  if (!net->putOnScreen(shared_from_this())) return fail(2, "Another full-screen ad is showing.");
  shown_ = true;
  earned_ = std::move(earned);
  raise([](FullScreenAd& ad) {
    if (ad.events.opened) ad.events.opened();
  });
  raise([](FullScreenAd& ad) {
    if (ad.events.impressionRecorded) ad.events.impressionRecorded();
  });
  // What a view in reais is worth, estimated: a rewarded view pays more than an interstitial.
  const AdValue value{format_ == AdFormat::Rewarded ? 12000 : 7000, "BRL", 1};
  raise([value](FullScreenAd& ad) {
    if (ad.events.paid) ad.events.paid(value);
  });
}

void FullScreenAd::click() {
  std::shared_ptr<AdNetwork> net = network_.lock();
  // shown_ stays true after the advert closes, so the test is whether the network has this very
  // object on the screen.
  if (!net || net->onScreen().get() != this) return;
  raise([](FullScreenAd& ad) {
    if (ad.events.clicked) ad.events.clicked();
  });
}

void FullScreenAd::closed(bool earned) {
  // The reward is queued ahead of the closed event, and only for a rewarded advert whose show()
  // was given a callback.
  if (earned && format_ == AdFormat::Rewarded && earned_)
    raise([](FullScreenAd& ad) {
      if (ad.earned_) ad.earned_(ad.reward_);
    });
  raise([](FullScreenAd& ad) {
    if (ad.events.closed) ad.events.closed();
  });
}

}  // namespace vg
