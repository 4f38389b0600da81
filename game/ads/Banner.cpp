/*
 * Shows a banner strip at the top of the screen for as long as its placement lives. Starting
 * initialises the advert service and loads at once; each load first replaces the strip held so
 * far, so one placement never holds two.
 */
#include "game/ads/Banner.h"

#include "game/platform/Services.h"

namespace game {

Banner::~Banner() {
  // The strip goes with its placement, as it would with the scene that showed it.
  if (bannerView) bannerView->destroy();
}

void Banner::operations(vg::Operations<Banner>& ops) {
  ops("LoadBannerAd", &Banner::LoadBannerAd);
  ops("CreateBannerView", &Banner::CreateBannerView);
  ops("DestroyBannerAd", &Banner::DestroyBannerAd);
}

void Banner::start() {
  // The callback captures the log, not the placement, which may be gone when it runs.
  vg::Log* out = &log();
  services().ads.initialize([out] { out->info("ADS INITIALIZED!!!!!"); });
  LoadBannerAd();
}

void Banner::CreateBannerView() {
  if (bannerView) DestroyBannerAd();
  bannerView = services().ads.createBanner(bannerId, vg::AdSize::standardBanner(), vg::AdPosition::Top);
}

void Banner::LoadBannerAd() {
  CreateBannerView();
  if (!bannerView) CreateBannerView();
  log().info("Loading Banner Ad");
  bannerView->load();
}

void Banner::DestroyBannerAd() {
  if (!bannerView) return;
  log().info("Destroying banner ad");
  bannerView->destroy();
  bannerView.reset();
}

}  // namespace game
