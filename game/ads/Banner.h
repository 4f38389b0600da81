#pragma once
// The banner placement: a strip at the top of the screen, made again on every show.
#include <memory>
#include <string>

#include "game/platform/Component.h"
#include "game/platform/ads/BannerView.h"

namespace game {

class Banner : public vg::Component {
  VG_COMPONENT(Banner)
 public:
  Banner() = default;
  Banner(const Banner& other) : Component(other), bannerId(other.bannerId) {}
  ~Banner() override;
  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, bannerId); }
  static void operations(vg::Operations<Banner>& ops);
  void start() override;

  void LoadBannerAd();
  void CreateBannerView();
  void DestroyBannerAd();

  const std::shared_ptr<vg::BannerView>& view() const { return bannerView; }
  static inline bool loaded = false;  // kept as the game has it; nothing reads it
  static void resetStatics() { loaded = false; }

 private:
  std::string bannerId = "viagora-banner-topo";
  std::shared_ptr<vg::BannerView> bannerView;
};

}  // namespace game
