#pragma once
// A shop's browsing cursor can be pushed past its list by a script or a stale save (the
// browse buttons hide at the ends, the operations do not check). Outside the list the shop
// shows nothing and changes nothing; this says so once each time the cursor leaves the list,
// not on every frame it stays outside.
#include <optional>
#include <string>
#include <string_view>

#include "game/platform/Log.h"

namespace game {

class BrowseCursorCheck {
 public:
  // Whether `cursor` is within [0, count); the first frame it is not, an error line names
  // the shop (`who`) and what it browses.
  bool inRange(int cursor, int count, vg::Log& log, std::string_view who, std::string_view items) {
    if (cursor >= 0 && cursor < count) {
      reported_.reset();
      return true;
    }
    if (reported_ != cursor)
      log.error(std::string(who) + ": the cursor " + std::to_string(cursor) + " is outside its " +
                std::to_string(count) + " " + std::string(items) + " (0 to " + std::to_string(count - 1) +
                "); nothing is shown");
    reported_ = cursor;
    return false;
  }

 private:
  std::optional<int> reported_;  // the out-of-range cursor already reported
};

}  // namespace game
