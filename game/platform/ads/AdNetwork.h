#pragma once
// What the advert service keeps between calls: its settings, its clock, the callbacks it
// owes the game and the advert on the screen. Adverts hold it weakly, so one that outlives
// the service (a static of the game) only stops working.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/platform/Network.h"
#include "game/platform/Random.h"
#include "game/platform/ads/AdRecords.h"

namespace vg {

class FullScreenAd;
class BannerView;

struct AdSettings {
  float fillRate = 1;      // the share of loads that get an advert, drawn from the service's seed
  float latency = 0;       // seconds a load takes; 0: answered between this frame and the next
  float showSeconds = 5;   // how long a full-screen advert stays up unless closed sooner
};

class AdNetwork {
 public:
  explicit AdNetwork(const Network& reach) : reach_(&reach) {}

  AdSettings settings;
  Random random{7};
  bool initialized = false;

  bool online() const { return reach_->reachable; }
  double clock() const { return clock_; }
  // A callback owed to the game, run between frames once `delay` seconds have passed; one
  // posted while callbacks run waits for the next turn, so none is ever run inside the call
  // that asked for it.
  void post(double delay, std::function<void()> fn);
  // Time passes: the advert on screen counts down (and closes, its reward earned, at zero),
  // then the callbacks that are due run in the order they were posted.
  void advance(float seconds);

  // The one full-screen advert up, kept alive while shown even when the game let it go.
  const std::shared_ptr<FullScreenAd>& onScreen() const { return onScreen_; }
  double shownUntil() const { return shownUntil_; }
  bool putOnScreen(std::shared_ptr<FullScreenAd> ad);
  // Takes the advert down; `earned`: it stayed up to the end.
  void closeScreen(bool earned);

  std::vector<std::weak_ptr<BannerView>>& banners() { return banners_; }
  int nextResponseId() { return ++responses_; }
  // Whether a load finds an advert now, as the fill rate says.
  bool fills();

 private:
  struct Owed {
    double due;
    std::uint64_t order;
    std::function<void()> fn;
  };
  const Network* reach_;
  double clock_ = 0;
  std::uint64_t posted_ = 0;
  std::vector<Owed> owed_;
  std::shared_ptr<FullScreenAd> onScreen_;
  double shownUntil_ = 0;
  std::vector<std::weak_ptr<BannerView>> banners_;
  int responses_ = 0;
};

}  // namespace vg
