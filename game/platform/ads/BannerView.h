#pragma once
// A banner strip of the advert service: made from an ad-unit id, a size and a place, it
// loads from a request and shows once loaded until hidden or destroyed.
#include <functional>
#include <memory>
#include <string>

#include "game/platform/ads/AdRecords.h"

namespace vg {

class AdNetwork;

struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const AdError&)> failedToLoad;
  std::function<void(const AdValue&)> paid;
  std::function<void()> impressionRecorded;
  std::function<void()> clicked;
};

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(std::weak_ptr<AdNetwork> network, std::string adUnitId, AdSize size, AdPosition position);

  const std::string& adUnitId() const { return adUnitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  // Asks for an advert; the answer (loaded, or failed to load) comes between frames.
  void load();
  void show() { hidden_ = false; }
  void hide() { hidden_ = true; }
  void destroy() { destroyed_ = true; }
  bool destroyed() const { return destroyed_; }
  bool loaded() const { return loaded_; }
  // On the screen: loaded, not hidden, not destroyed.
  bool shown() const { return loaded_ && !hidden_ && !destroyed_; }
  // The player tapped it.
  void click();

  BannerEvents events;

 private:
  void raise(std::function<void(BannerView&)> event);
  std::weak_ptr<AdNetwork> network_;
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  bool loaded_ = false, hidden_ = false, destroyed_ = false;
};

}  // namespace vg
