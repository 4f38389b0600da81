#pragma once
// The six events of a full-screen advert as the scene binds them on an interstitial or a
// rewarded placement, and the forwarding of an advert's own events to them. The records
// that a paid or failed event carries stay readable after it.
#include <functional>

#include "game/platform/Event.h"
#include "game/platform/Ref.h"
#include "game/platform/ads/FullScreenAd.h"

namespace game {

class AdEvents {
 public:
  vg::Event OnAdPaid, OnAdImpressionRecorded, OnAdClicked, OnAdFullScreenContentOpened,
      OnAdFullScreenContentClosed, OnAdFullScreenContentFailed;

  void fields(vg::FieldVisitor& v) {
    VG_FIELDS(v, OnAdPaid, OnAdImpressionRecorded, OnAdClicked, OnAdFullScreenContentOpened,
              OnAdFullScreenContentClosed, OnAdFullScreenContentFailed);
  }
  const vg::AdValue& lastPaid() const { return lastPaid_; }
  const vg::AdError& lastError() const { return lastError_; }

  // The advert's events reach these while `owner` lives, and no longer: an advert kept in a
  // static outlives the scene that loaded it. A close or a failure also runs `reload`.
  void forward(vg::FullScreenAd& ad, vg::ObjectRef owner, std::function<void()> reload);

 private:
  vg::AdValue lastPaid_;
  vg::AdError lastError_;
};

}  // namespace game
