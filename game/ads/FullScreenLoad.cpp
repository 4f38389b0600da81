#include "game/ads/FullScreenLoad.h"

#include "game/platform/GameObject.h"
#include "game/platform/Services.h"

namespace game {

void loadFullScreen(vg::Component& placement, vg::AdFormat format, const std::string& adUnitId,
                    std::shared_ptr<vg::FullScreenAd>& held, const FullScreenTexts& texts,
                    std::function<void(const std::shared_ptr<vg::FullScreenAd>&)> loaded,
                    std::function<void(const vg::AdError&)> failed) {
  if (held) {
    held->destroy();
    held.reset();
  }
  vg::Log* out = &placement.log();
  out->info(texts.loading);
  vg::ObjectRef owner(&placement.gameObject());
  placement.services().ads.load(
      format, adUnitId,
      [out, owner, texts, &held, loaded = std::move(loaded), failed = std::move(failed)](
          std::shared_ptr<vg::FullScreenAd> ad, std::optional<vg::AdError> error) {
        if (!ad || error) {
          const vg::AdError e = error.value_or(vg::AdError{0, "no ad"});
          out->error(std::string(texts.failed) + e.message);
          if (owner && failed) failed(e);
          return;
        }
        out->info(std::string(texts.loadedWith) + ad->responseInfo());
        // The advert is shared by every placement of its kind, so it is kept even when the
        // one that asked for it is gone; only its events wait for a live placement.
        if (held) held->destroy();
        held = std::move(ad);
        if (owner && loaded) loaded(held);
      });
}

}  // namespace game
