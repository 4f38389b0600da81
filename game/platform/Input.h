#pragma once
// Input as the components see it: keys that went down this frame or are held, named axes,
// touches with an over-user-interface test, and the virtual keys of the on-screen input
// package. The front end or a script feeds it between frames; endFrame() clears the edges.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/platform/Math.h"

namespace vg {

enum class Key : std::uint8_t {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Return, Escape, Tab, Backspace, LeftShift, LeftControl,
  Up, Down, Left, Right,
  Count
};
std::optional<Key> keyFromName(std::string_view name);  // "e", "space", "left", …
const char* keyName(Key key);
// Every key's name, in the order of Key: the names a scene may write for a key.
std::span<const char* const> keyNames();

struct Touch {
  enum class Phase : std::uint8_t { Began, Moved, Stationary, Ended };
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  Phase phase = Phase::Began;
  bool overUi = false;  // the touch is over a user-interface element
};

class Input {
 public:
  // Feeding, between frames.
  void press(Key k);
  void release(Key k);
  void pressVirtual(std::string_view name);
  void releaseVirtual(std::string_view name);
  void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
  // Adds the touch, or updates the one with its finger; its delta adds up within a frame.
  void updateTouch(const Touch& touch);
  // Virtual joysticks and other analogue sources of a named axis, in [-1, 1].
  void setAxisOverride(std::string_view axis, float value);
  void endFrame();

  // The player's keyboard, as the player has bound it: a key of the keyboard works the game
  // key bound to it (itself unless bound otherwise, nothing when unbound). The window's keys
  // and a script's `key` come in here; the gamepad and the on-screen buttons press game keys.
  void pressKeyboard(Key physical);
  void releaseKeyboard(Key physical);
  // What a keyboard key works: `game`, or nothing for none.
  void bindKeyboard(Key physical, std::optional<Key> game);
  void resetKeyboard();  // every key itself again
  std::optional<Key> keyboardBinding(Key physical) const { return binding_[index(physical)]; }
  // The keyboard key that went down this frame, before any binding (a controls page waiting
  // for the player's new key reads it); none when none did.
  std::optional<Key> keyboardKeyDown() const { return keyboardDown_; }

  // Reading, during a frame.
  bool keyDown(Key k) const { return down_[index(k)]; }
  bool key(Key k) const { return held_[index(k)]; }
  bool keyUp(Key k) const { return up_[index(k)]; }
  // "Horizontal" (A/D, Left/Right, virtual A/D), "Vertical" (W/S, Up/Down, virtual W/S), or
  // an override.
  float axis(std::string_view name) const;
  const std::vector<Touch>& touches() const { return touches_; }
  bool virtualKeyDown(std::string_view name) const;
  bool virtualKey(std::string_view name) const;
  bool virtualKeyUp(std::string_view name) const;
  // Every virtual key seen so far, in the order first seen.
  std::vector<std::string> virtualKeyNames() const;

 private:
  struct Virtual {
    std::string name;
    bool held = false, down = false, up = false;
  };
  static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
  const Virtual* findVirtual(std::string_view name) const;
  Virtual& virtualKeyState(std::string_view name);

  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  std::array<bool, kKeys> held_{}, down_{}, up_{};
  std::vector<Virtual> virtuals_;
  std::vector<std::pair<std::string, float>> axisOverrides_;
  std::vector<Touch> touches_;
  std::array<std::optional<Key>, kKeys> binding_ = identityBindings();
  std::array<std::optional<Key>, kKeys> pressedAs_{};  // what a held keyboard key pressed
  std::optional<Key> keyboardDown_;
  static std::array<std::optional<Key>, kKeys> identityBindings();
};

}  // namespace vg
