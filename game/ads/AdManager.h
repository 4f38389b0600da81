#pragma once
// The advert manager: the few calls the rest of the game makes about adverts (hide or show
// the banner, an interstitial, a rewarded advert), each handed to the placement the scene
// names. The start screen enables it once the player has picked a start place; it has no
// step of its own. A placement the scene leaves out makes its calls do nothing.
#include "game/ads/Banner.h"
#include "game/ads/Interstial.h"
#include "game/ads/Rewarded.h"
#include "game/platform/Component.h"

namespace game {

class AdManager : public vg::Component {
  VG_COMPONENT(AdManager)
 public:
  vg::Ref<game::Rewarded> RewardedST;
  vg::Ref<Banner> BannerST;
  vg::Ref<Interstial> InterstialST;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<AdManager>& ops);

  void HideBanner();
  void ShowBanner();
  void ShowInterstitial();
  void Rewarded();
  void f() {}

  // How often the banner was asked off the screen (a patrol stop asks), banner or not.
  int bannerHides() const { return bannerHides_; }

 private:
  int bannerHides_ = 0;
};

}  // namespace game
