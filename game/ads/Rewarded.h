#pragma once
// A reward offer. `select` is the grant the scene binds (the operation the player is
// rewarded with); `LoadAD` starts the offer: offline the grant comes at once, online it
// comes as soon as the shared rewarded advert starts showing, or after 21 tries 0.1 s apart
// when none is ready. One offer runs at a time, so a second press while one waits grants
// nothing more.
#include <memory>
#include <string>

#include "game/ads/AdEvents.h"
#include "game/platform/Component.h"
#include "game/platform/ads/FullScreenAd.h"

namespace game {

class Rewarded : public vg::Component {
  VG_COMPONENT(Rewarded)
 public:
  static constexpr int kLastTry = 20;  // tries 0 … 20
  static constexpr float kTryEvery = 0.1f;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<Rewarded>& ops);
  void start() override;

  void LoadAD();
  void LoadRewardedAd();
  bool ShowRewardedAd();
  void ShowRewardedAdVoid() { ShowRewardedAd(); }
  vg::Sequence WaitForAd();
  void RegisterEventHandlers(vg::FullScreenAd& advert);

  vg::Event select;
  AdEvents events;
  vg::Event OnAdFailedToLoad;
  const vg::AdError& lastLoadError() const { return lastLoadError_; }

  static inline std::shared_ptr<vg::FullScreenAd> _rewardedAd;
  static inline bool loaded = false;     // the first load of the run was asked for
  static inline bool offerWaiting = false;  // an offer is between its press and its grant
  static void resetStatics();

 private:
  std::string _adUnitId = "viagora-premiado";
  vg::AdError lastLoadError_;
};

}  // namespace game
