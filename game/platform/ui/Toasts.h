#pragma once
// Short messages over the game (a toast): shown one after the other at the bottom of the
// screen, each for its length; the window draws the one showing.
#include <deque>
#include <string>

namespace vg {

class Toasts {
 public:
  static constexpr float kShortSeconds = 2.0f, kLongSeconds = 3.5f;
  void show(std::string text, bool longLength);
  void advance(float seconds);
  // The toast on screen now, or nullptr.
  const std::string* current() const { return queue_.empty() ? nullptr : &queue_.front().text; }
  std::size_t waiting() const { return queue_.size(); }

 private:
  struct Toast {
    std::string text;
    float secondsLeft;
  };
  std::deque<Toast> queue_;
};

}  // namespace vg
