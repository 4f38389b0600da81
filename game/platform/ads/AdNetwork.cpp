/*
 * Owed callbacks and the shown advert's deadline are both measured against one clock, which only
 * advance() moves. An expired advert closes before the due callbacks are gathered, so what its
 * closing posts with no delay runs in that same turn.
 */
#include "game/platform/ads/AdNetwork.h"

#include <algorithm>

#include "game/platform/ads/FullScreenAd.h"

namespace vg {

void AdNetwork::post(double delay, std::function<void()> fn) {
  owed_.push_back({clock_ + std::max(0.0, delay), posted_++, std::move(fn)});
}

void AdNetwork::advance(float seconds) {
  clock_ += seconds;
  if (onScreen_ && clock_ >= shownUntil_) closeScreen(true);
  if (owed_.empty()) return;
  std::vector<Owed> due;
  std::erase_if(owed_, [&](Owed& o) {
    if (o.due > clock_) return false;
    due.push_back(std::move(o));
    return true;
  });
  // Something due at 1.0 runs before something due at 2.0, even if posted later; order settles
  // ties.
  std::sort(due.begin(), due.end(), [](const Owed& a, const Owed& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Owed& o : due) o.fn();
}

bool AdNetwork::putOnScreen(std::shared_ptr<FullScreenAd> ad) {
  if (onScreen_) return false;
  onScreen_ = std::move(ad);
  shownUntil_ = clock_ + std::max(0.0f, settings.showSeconds);
  return true;
}

void AdNetwork::closeScreen(bool earned) {
  if (!onScreen_) return;
  // Emptying the slot before closed() runs lets that call put up another advert.
  std::shared_ptr<FullScreenAd> ad = std::move(onScreen_);
  onScreen_.reset();
  ad->closed(earned);
}

bool AdNetwork::fills() {
  if (settings.fillRate >= 1) return true;
  if (settings.fillRate <= 0) return false;
  return random.value() < settings.fillRate;
}

}  // namespace vg
