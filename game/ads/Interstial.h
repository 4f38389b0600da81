#pragma once
// The interstitial placement: one full-screen advert shared by every such placement, loaded
// at the first start of a run and again after each close or failure.
#include <memory>
#include <string>

#include "game/ads/AdEvents.h"
#include "game/platform/Component.h"
#include "game/platform/ads/FullScreenAd.h"

namespace game {

class Interstial : public vg::Component {
  VG_COMPONENT(Interstial)
 public:
  Interstial() = default;
  Interstial(const Interstial& other) : Component(other), events(other.events), _adUnitId(other._adUnitId) {}
  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<Interstial>& ops);
  void start() override;

  void LoadInterstitialAd();
  void ShowInterstitialAd();
  bool ShowInterstitialAdBool();
  void RegisterEventHandlers(vg::FullScreenAd& advert);

  AdEvents events;
  static inline std::shared_ptr<vg::FullScreenAd> _interstitialAd;
  static inline bool loaded = false;  // the first load of the run was asked for
  static void resetStatics();

 private:
  std::string _adUnitId = "viagora-intersticial";
};

}  // namespace game
