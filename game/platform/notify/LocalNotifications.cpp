/*
 * Keeps registered channels and moves notifications from the pending list to the delivered one as
 * advance() pushes the clock on. A channel must be registered before anything is scheduled on it.
 */
#include "game/platform/notify/LocalNotifications.h"

#include <algorithm>

namespace vg {

void LocalNotifications::registerChannel(NotificationChannel channel) {
  for (NotificationChannel& c : channels_)
    if (c.id == channel.id) {
      c = std::move(channel);
      return;
    }
  channels_.push_back(std::move(channel));
}

const NotificationChannel* LocalNotifications::channel(const std::string& id) const {
  for (const NotificationChannel& c : channels_)
    if (c.id == id) return &c;
  return nullptr;
}

int LocalNotifications::schedule(Notification n) {
  if (!channel(n.channel)) return -1;
  n.id = nextId_++;
  pending_.push_back(std::move(n));
  return pending_.back().id;
}

void LocalNotifications::cancelAll() {
  pending_.clear();
  delivered_.clear();
}

void LocalNotifications::advance(double seconds) {
  // Written this way round so that NaN is refused along with zero and negatives.
  if (!(seconds > 0)) return;
  now_ += seconds;
  // A fireTime equal to now_ counts as due. Those due together are delivered in the order they
  // were scheduled, not by fireTime.
  const auto due = std::stable_partition(pending_.begin(), pending_.end(), [this](const Notification& n) { return n.fireTime > now_; });
  for (auto it = due; it != pending_.end(); ++it) delivered_.push_back(std::move(*it));
  pending_.erase(due, pending_.end());
}

}  // namespace vg
