#pragma once
// The reminder of new content: at each start of the scene every earlier notification of the
// game is cancelled, the default channel registered and one notification scheduled for 10
// minutes later, so there is always exactly one pending.
#include <string>

#include "game/platform/Component.h"

namespace game {

class NotificationManager : public vg::Component {
  VG_COMPONENT(NotificationManager)
 public:
  static constexpr double kDelaySeconds = 600;
  static constexpr const char* kTitle = "Essa atualização ta top demais!!!";
  static constexpr const char* kText = "Tem muito conteúdo novo na área, confira.";
  std::string defaultChannel;  // the id of the channel registered
  int id = 0;                  // the scheduled notification's
  void fields(vg::FieldVisitor& v) override;
  void start() override;
};

}  // namespace game
