#pragma once
// A loaded interstitial or rewarded advert, as the game holds it. Its events arrive between
// frames. Destroying it releases it: one on the screen stays up until it is closed, but it
// tells no one anything more.
#include <functional>
#include <memory>
#include <string>

#include "game/platform/ads/AdRecords.h"

namespace vg {

class AdNetwork;

struct FullScreenAdEvents {
  std::function<void(const AdValue&)> paid;
  std::function<void()> impressionRecorded;
  std::function<void()> clicked;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const AdError&)> failed;
};

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  using Earned = std::function<void(const AdReward&)>;
  FullScreenAd(std::weak_ptr<AdNetwork> network, AdFormat format, std::string adUnitId, std::string response,
               AdReward reward);

  AdFormat format() const { return format_; }
  const std::string& adUnitId() const { return adUnitId_; }
  const std::string& responseInfo() const { return response_; }
  const AdReward& reward() const { return reward_; }
  // Loaded, never shown, not released, and the service still there.
  bool canShow() const;
  // Puts it on the screen (opened, impression, paid follow); one that cannot be shown raises
  // `failed` instead. `earned` hears the reward of a rewarded advert watched to the end.
  void show(Earned earned = {});
  // The player tapped it while it was up.
  void click();
  void destroy() { destroyed_ = true; }
  bool destroyed() const { return destroyed_; }
  bool shown() const { return shown_; }

  FullScreenAdEvents events;

 private:
  friend class AdNetwork;
  // Posts one of its events; it is dropped if the advert is released before it is due.
  void raise(std::function<void(FullScreenAd&)> event);
  void closed(bool earned);

  std::weak_ptr<AdNetwork> network_;
  AdFormat format_;
  std::string adUnitId_, response_;
  AdReward reward_;
  Earned earned_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace vg
