/*
 * Banner events travel through the network's queue. load() posts a callback that settles the
 * outcome when it runs, and raise() posts the later events with no delay. Queued callbacks hold
 * the banner weakly and check destroyed_ when they run, so a destroyed or freed banner hears
 * nothing more.
 */
#include "game/platform/ads/BannerView.h"

#include "game/platform/ads/AdNetwork.h"

namespace vg {

BannerView::BannerView(std::weak_ptr<AdNetwork> network, std::string adUnitId, AdSize size, AdPosition position)
    : network_(std::move(network)), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::raise(std::function<void(BannerView&)> event) {
  std::shared_ptr<AdNetwork> net = network_.lock();
  if (!net) return;
  net->post(0, [self = weak_from_this(), event = std::move(event)] {
    std::shared_ptr<BannerView> b = self.lock();
    if (b && !b->destroyed_) event(*b);
  });
}

void BannerView::load() {
  std::shared_ptr<AdNetwork> net = network_.lock();
  if (!net || destroyed_) return;
  net->post(net->settings.latency, [self = weak_from_this()] {
    std::shared_ptr<BannerView> b = self.lock();
    std::shared_ptr<AdNetwork> n = b ? b->network_.lock() : nullptr;
    if (!b || !n || b->destroyed_) return;
    // Connection and fill are judged when the answer falls due, not when load() was called.
    if (!n->online()) {
      if (b->events.failedToLoad) b->events.failedToLoad({2, "Network error."});
      return;
    }
    if (!n->fills()) {
      if (b->events.failedToLoad) b->events.failedToLoad({3, "No fill."});
      return;
    }
    b->loaded_ = true;
    if (b->events.loaded) b->events.loaded();
    // Posted rather than called, so a loaded handler that destroys the banner also stops its
    // impression and paid events.
    b->raise([](BannerView& v) {
      if (v.events.impressionRecorded) v.events.impressionRecorded();
    });
    b->raise([](BannerView& v) {
      if (v.events.paid) v.events.paid({1500, "BRL", 1});
    });
  });
}

void BannerView::click() {
  if (!shown()) return;
  raise([](BannerView& v) {
    if (v.events.clicked) v.events.clicked();
  });
}

}  // namespace vg
