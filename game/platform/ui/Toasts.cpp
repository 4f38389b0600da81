/*
 * Queues messages and runs down the front one's time, so those behind it keep their full length.
 */
#include "game/platform/ui/Toasts.h"

namespace vg {

void Toasts::show(std::string text, bool longLength) {
  queue_.push_back({std::move(text), longLength ? kLongSeconds : kShortSeconds});
}

void Toasts::advance(float seconds) {
  while (!queue_.empty() && seconds > 0) {
    Toast& t = queue_.front();
    if (t.secondsLeft > seconds) {
      t.secondsLeft -= seconds;
      return;
    }
    // The rest carries over: 3 seconds against 2 left give the next toast 1.
    seconds -= t.secondsLeft;
    queue_.pop_front();
  }
}

}  // namespace vg
