#pragma once
// The device's local notifications, as a phone keeps them: channels the app registers, and
// notifications scheduled on a channel for a time on the device's clock. The device keeps the
// pending ones, and its clock, when the game is closed and opened again; one that falls due
// is delivered (the window shows it over the game) and leaves the pending list.
#include <string>
#include <vector>

namespace vg {

struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;  // 3: the default importance
};

struct Notification {
  int id = 0;
  std::string channel, title, text, smallIcon, largeIcon;
  double fireTime = 0;  // seconds on the device's clock
};

class LocalNotifications {
 public:
  void registerChannel(NotificationChannel channel);
  const NotificationChannel* channel(const std::string& id) const;
  // The identifier of the scheduled notification; -1 (nothing scheduled) on a channel that is
  // not registered, as the platform refuses it.
  int schedule(Notification n);
  // Cancels every pending notification of the app and takes the delivered ones off the screen.
  void cancelAll();
  // The device's clock moves on; due notifications are delivered.
  void advance(double seconds);

  double now() const { return now_; }
  const std::vector<Notification>& pending() const { return pending_; }
  // Delivered and not yet dismissed, latest last (the window shows them for a while).
  std::vector<Notification>& delivered() { return delivered_; }

 private:
  std::vector<NotificationChannel> channels_;
  std::vector<Notification> pending_, delivered_;
  double now_ = 0;
  int nextId_ = 1;
};

}  // namespace vg
