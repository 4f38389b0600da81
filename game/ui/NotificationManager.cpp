/*
 * Replaces the earlier notifications with a single new one each time the component starts.
 */
#include "game/ui/NotificationManager.h"

#include "game/platform/Reflection.h"
#include "game/platform/Services.h"

namespace game {

void NotificationManager::fields(vg::FieldVisitor& v) { VG_FIELDS(v, defaultChannel, id); }

void NotificationManager::start() {
  vg::LocalNotifications& n = services().notifications;
  n.cancelAll();
  vg::NotificationChannel channel{"default_channel", "Default Channel", "Generic Notification", 3};
  // The id is copied first because the channel is moved from on the next line.
  defaultChannel = channel.id;
  n.registerChannel(std::move(channel));
  id = n.schedule({0, defaultChannel, kTitle, kText, "icon_small", "icon_large", n.now() + kDelaySeconds});
}

}  // namespace game
