/*
 * Wires a full-screen advert's callbacks to the events a placement exposes to its scene, with a
 * reload following a close or a failure.
 */
#include "game/ads/AdEvents.h"

#include <utility>

namespace game {

void AdEvents::forward(vg::FullScreenAd& ad, vg::ObjectRef owner, std::function<void()> reload) {
  // Each event as a row: which of ours it raises, and whether a new advert follows.
  auto relay = [this, owner, reload](vg::Event AdEvents::*event, bool reloads) {
    return [this, owner, reload, event, reloads] {
      // The owner is tested before `this` is touched, since the advert can outlive the placement.
      if (!owner) return;
      (this->*event).invoke();
      // Tested again because a handler just invoked may have destroyed the owner.
      if (reloads && owner && reload) reload();
    };
  };
  ad.events.impressionRecorded = relay(&AdEvents::OnAdImpressionRecorded, false);
  ad.events.clicked = relay(&AdEvents::OnAdClicked, false);
  ad.events.opened = relay(&AdEvents::OnAdFullScreenContentOpened, false);
  ad.events.closed = relay(&AdEvents::OnAdFullScreenContentClosed, true);
  ad.events.paid = [this, owner, paid = relay(&AdEvents::OnAdPaid, false)](const vg::AdValue& value) {
    // Stored before the event is raised, so handlers can read it through lastPaid().
    if (owner) lastPaid_ = value;
    paid();
  };
  ad.events.failed = [this, owner, failed = relay(&AdEvents::OnAdFullScreenContentFailed, true)](const vg::AdError& e) {
    if (owner) lastError_ = e;
    failed();
  };
}

}  // namespace game
