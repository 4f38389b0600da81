/*
 * Runs the rewarded placement: it loads an advert into a slot shared by the whole class, shows it
 * on request and forwards its events to the scene. An offer made through LoadAD tries to show the
 * advert at intervals and raises `select` when it is shown, when the tries run out, or at once
 * when there is no network. A close or a failed show asks for the next advert.
 */
#include "game/ads/Rewarded.h"

#include <cmath>

#include "game/ads/FullScreenLoad.h"
#include "game/platform/GameObject.h"
#include "game/platform/Services.h"

namespace game {

namespace {
constexpr FullScreenTexts kTexts{"Loading the rewarded ad.", "Rewarded ad failed to load an ad with error : ",
                                 "Rewarded ad loaded with response : "};

// Marks the offer as waiting for as long as its sequence lives: ended, or cut short with
// its object.
struct WaitingOffer {
  WaitingOffer() { Rewarded::offerWaiting = true; }
  ~WaitingOffer() { Rewarded::offerWaiting = false; }
  WaitingOffer(const WaitingOffer&) = delete;
  WaitingOffer& operator=(const WaitingOffer&) = delete;
};

std::string amountText(double amount) {
  // Whole amounts print without decimals, so 5.0 gives "5"; the bound keeps the cast within long
  // long. Others lose their trailing zeros: 2.5 becomes "2.500000", then "2.5".
  if (std::floor(amount) == amount && std::fabs(amount) < 1e15) return std::to_string(static_cast<long long>(amount));
  std::string s = std::to_string(amount);
  while (s.back() == '0') s.pop_back();
  return s;
}
}  // namespace

void Rewarded::fields(vg::FieldVisitor& v) {
  v.field("_adUnitId", _adUnitId);
  VG_FIELDS(v, select);
  events.fields(v);
  VG_FIELDS(v, OnAdFailedToLoad);
}

void Rewarded::operations(vg::Operations<Rewarded>& ops) {
  ops("LoadAD", &Rewarded::LoadAD);
  ops("LoadRewardedAd", &Rewarded::LoadRewardedAd);
  ops("ShowRewardedAd", [](Rewarded& r) { r.ShowRewardedAd(); });
  ops("ShowRewardedAdVoid", &Rewarded::ShowRewardedAdVoid);
  ops("WaitForAd", &Rewarded::WaitForAd);
}

void Rewarded::resetStatics() {
  if (_rewardedAd) _rewardedAd->destroy();
  _rewardedAd.reset();
  loaded = false;
  offerWaiting = false;
}

void Rewarded::start() {
  vg::Log* out = &log();
  services().ads.initialize([out] { out->info("ADS INITIALIZED!!!!!"); });
  if (!loaded) LoadRewardedAd();
  else if (_rewardedAd) RegisterEventHandlers(*_rewardedAd);
  loaded = true;
}

void Rewarded::LoadRewardedAd() {
  loadFullScreen(
      *this, vg::AdFormat::Rewarded, _adUnitId, _rewardedAd, kTexts,
      [this](const std::shared_ptr<vg::FullScreenAd>& ad) { RegisterEventHandlers(*ad); },
      [this](const vg::AdError& e) {
        // Kept before the event is raised, so its handlers find the error already stored.
        lastLoadError_ = e;
        OnAdFailedToLoad.invoke();
      });
}

void Rewarded::RegisterEventHandlers(vg::FullScreenAd& advert) {
  events.forward(advert, vg::ObjectRef(&gameObject()), [this] { LoadRewardedAd(); });
}

bool Rewarded::ShowRewardedAd() {
  if (!_rewardedAd || !_rewardedAd->canShow()) return false;
  vg::Log* out = &log();
  _rewardedAd->show([out](const vg::AdReward& reward) {
    out->info("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + amountText(reward.amount) + ".");
  });
  return true;
}

void Rewarded::LoadAD() {
  // The flag is static, so an offer waiting on one placement also turns away the others.
  if (offerWaiting) {
    log().warning("A reward offer is already waiting for its ad.");
    return;
  }
  if (!network().reachable) {
    select.invoke();
    return;
  }
  startSequence(WaitForAd());
}

vg::Sequence Rewarded::WaitForAd() {
  // Checked here too, since WaitForAd is an operation of its own and can be started without
  // LoadAD.
  if (offerWaiting) co_return;
  WaitingOffer waiting;
  for (int tries = 0;; ++tries) {
    const bool shown = ShowRewardedAd();
    // Tries count from 0, so an advert that never becomes ready gets kLastTry + 1 attempts with
    // kLastTry waits between them. `select` runs while the offer still counts as waiting, so a
    // handler that calls LoadAD is refused.
    if (shown || tries >= kLastTry) {
      select.invoke();
      // A shown advert asks for the next one when it closes; loading now would let go of it
      // while it is on the screen.
      if (!shown) LoadRewardedAd();
      co_return;
    }
    co_await vg::Wait{kTryEvery};
  }
}

}  // namespace game
