#include "game/ads/Interstial.h"

#include "game/ads/FullScreenLoad.h"
#include "game/platform/GameObject.h"
#include "game/platform/Services.h"

namespace game {

namespace {
constexpr FullScreenTexts kTexts{"Loading the interstitial ad.", "interstitial ad failed to load an ad with error : ",
                                 "Interstitial ad loaded with response : "};
constexpr const char* kNotReady = "Interstitial ad is not ready yet.";
}  // namespace

void Interstial::fields(vg::FieldVisitor& v) {
  v.field("_adUnitId", _adUnitId);
  events.fields(v);
}

void Interstial::operations(vg::Operations<Interstial>& ops) {
  ops("LoadInterstitialAd", &Interstial::LoadInterstitialAd);
  ops("ShowInterstitialAd", &Interstial::ShowInterstitialAd);
  ops("ShowInterstitialAdBool", [](Interstial& i) { i.ShowInterstitialAdBool(); });
}

void Interstial::resetStatics() {
  if (_interstitialAd) _interstitialAd->destroy();
  _interstitialAd.reset();
  loaded = false;
}

void Interstial::start() {
  vg::Log* out = &log();
  services().ads.initialize([out] { out->info("ADS INITIALIZED!!!!!"); });
  if (!loaded) LoadInterstitialAd();
  // An advert an earlier scene loaded, even one on the screen now, tells this placement its
  // events from now on, so its close still asks for the next one.
  else if (_interstitialAd) RegisterEventHandlers(*_interstitialAd);
  loaded = true;
}

void Interstial::LoadInterstitialAd() {
  loadFullScreen(*this, vg::AdFormat::Interstitial, _adUnitId, _interstitialAd, kTexts,
                 [this](const std::shared_ptr<vg::FullScreenAd>& ad) { RegisterEventHandlers(*ad); });
}

void Interstial::RegisterEventHandlers(vg::FullScreenAd& advert) {
  events.forward(advert, vg::ObjectRef(&gameObject()), [this] { LoadInterstitialAd(); });
}

void Interstial::ShowInterstitialAd() {
  if (_interstitialAd && _interstitialAd->canShow()) _interstitialAd->show();
  else log().error(kNotReady);
}

bool Interstial::ShowInterstitialAdBool() {
  if (!_interstitialAd || !_interstitialAd->canShow()) {
    log().error(kNotReady);
    return false;
  }
  // The next advert is asked for when this one closes: loading now would let go of the one
  // on the screen, and its close would never ask for another.
  _interstitialAd->show();
  return true;
}

}  // namespace game
