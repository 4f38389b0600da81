#include "game/ads/AdManager.h"

namespace game {

void AdManager::fields(vg::FieldVisitor& v) {
  v.field("RewardedST", RewardedST, vg::Optional);
  v.field("BannerST", BannerST, vg::Optional);
  v.field("InterstialST", InterstialST, vg::Optional);
}

void AdManager::operations(vg::Operations<AdManager>& ops) {
  ops("HideBanner", &AdManager::HideBanner);
  ops("ShowBanner", &AdManager::ShowBanner);
  ops("ShowInterstitial", &AdManager::ShowInterstitial);
  ops("Rewarded", &AdManager::Rewarded);
  ops("f", &AdManager::f);
}

void AdManager::HideBanner() {
  ++bannerHides_;
  if (BannerST) BannerST->DestroyBannerAd();
}

void AdManager::ShowBanner() {
  if (BannerST) BannerST->LoadBannerAd();
}

void AdManager::ShowInterstitial() {
  if (InterstialST) InterstialST->ShowInterstitialAd();
}

void AdManager::Rewarded() {
  if (RewardedST) RewardedST->ShowRewardedAd();
}

}  // namespace game
