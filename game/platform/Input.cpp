/*
 * Turns key, virtual-key, axis and touch events into state that is read during a frame. Key calls
 * set a held flag and, only when that flag really changes, a one-frame edge; endFrame() clears the
 * edges and keeps what is held. Keyboard keys pass through binding_ first, while press() and
 * release() write the game-key arrays directly. axis() works its value out from the held states
 * when asked, so nothing has to be updated for it.
 */
#include "game/platform/Input.h"

#include <cctype>

namespace vg {
namespace {

// Indexed by the value of Key, so the order must match the enum; the assert below compares only
// the counts.
constexpr const char* kNames[] = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
    "v", "w", "x", "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "space", "return", "escape",
    "tab", "backspace", "left shift", "left ctrl", "up", "down", "left", "right"};
static_assert(std::size(kNames) == static_cast<std::size_t>(Key::Count));

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values other than EOF, which a plain char above 127 may
  // become, hence the unsigned cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::span<const char* const> keyNames() { return kNames; }

std::optional<Key> keyFromName(std::string_view name) {
  const std::string n = lower(name);
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (n == kNames[i]) return static_cast<Key>(i);
  if (n == "enter") return Key::Return;
  if (n == "esc") return Key::Escape;
  return std::nullopt;
}

// Key::Count is not a valid argument, as it would index one past the end.
const char* keyName(Key key) { return kNames[static_cast<std::size_t>(key)]; }

void Input::press(Key k) {
  // Repeated presses of a held key raise no second edge. A press and release within one frame
  // leave both edges set, so a quick tap is still seen.
  if (!held_[index(k)]) down_[index(k)] = true;
  held_[index(k)] = true;
}

void Input::release(Key k) {
  if (held_[index(k)]) up_[index(k)] = true;
  held_[index(k)] = false;
}

std::array<std::optional<Key>, Input::kKeys> Input::identityBindings() {
  std::array<std::optional<Key>, kKeys> b{};
  for (std::size_t i = 0; i < kKeys; ++i) b[i] = static_cast<Key>(i);
  return b;
}

void Input::pressKeyboard(Key physical) {
  // Recorded before the binding lookup, so an unbound key is reported too; of several new keys in
  // a frame, the last wins.
  if (!pressedAs_[index(physical)]) keyboardDown_ = physical;
  // A key held while its binding changes releases what it pressed, not its new game key.
  if (pressedAs_[index(physical)]) return;
  if (const std::optional<Key> game = binding_[index(physical)]) {
    pressedAs_[index(physical)] = game;
    press(*game);
  }
}

void Input::releaseKeyboard(Key physical) {
  if (const std::optional<Key> game = pressedAs_[index(physical)]) {
    pressedAs_[index(physical)].reset();
    release(*game);
  }
}

void Input::bindKeyboard(Key physical, std::optional<Key> game) { binding_[index(physical)] = game; }

void Input::resetKeyboard() { binding_ = identityBindings(); }

Input::Virtual& Input::virtualKeyState(std::string_view name) {
  for (Virtual& v : virtuals_)
    if (v.name == name) return v;
  // Growing the vector may move its entries, so a returned reference holds only until another new
  // name is added.
  virtuals_.push_back({std::string(name)});
  return virtuals_.back();
}

// Adds no entry for an unknown name, so merely asking about a key does not put it in
// virtualKeyNames().
const Input::Virtual* Input::findVirtual(std::string_view name) const {
  for (const Virtual& v : virtuals_)
    if (v.name == name) return &v;
  return nullptr;
}

void Input::pressVirtual(std::string_view name) {
  Virtual& v = virtualKeyState(name);
  if (!v.held) v.down = true;
  v.held = true;
}

void Input::releaseVirtual(std::string_view name) {
  Virtual& v = virtualKeyState(name);
  if (v.held) v.up = true;
  v.held = false;
}

// The value lasts across frames until set again; setting 0 hands the axis back to the keys.
void Input::setAxisOverride(std::string_view axisName, float value) {
  for (auto& [n, v] : axisOverrides_) {
    if (n == axisName) {
      v = value;
      return;
    }
  }
  axisOverrides_.emplace_back(std::string(axisName), value);
}

void Input::updateTouch(const Touch& touch) {
  for (Touch& t : touches_) {
    if (t.fingerId != touch.fingerId) continue;
    // Moves of (3, 0) and (2, 1) in one frame read as (5, 1), while the position is simply the
    // latest.
    const Vec2 delta = t.deltaPosition + touch.deltaPosition;
    // A touch that began this frame stays "began" until the frame has seen it.
    const Touch::Phase phase = t.phase == Touch::Phase::Began && touch.phase == Touch::Phase::Moved ? t.phase : touch.phase;
    t = touch;
    t.deltaPosition = delta;
    t.phase = phase;
    return;
  }
  touches_.push_back(touch);
}

void Input::endFrame() {
  keyboardDown_.reset();
  down_.fill(false);
  up_.fill(false);
  for (Virtual& v : virtuals_) v.down = v.up = false;
  for (Touch& t : touches_) {
    t.deltaPosition = {};
    if (t.phase == Touch::Phase::Began || t.phase == Touch::Phase::Moved) t.phase = Touch::Phase::Stationary;
  }
  // Ended touches stay readable for the frame they ended in and are dropped here.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
}

float Input::axis(std::string_view name) const {
  for (const auto& [n, v] : axisOverrides_)
    if (n == name && v != 0) return v;
  // The keyboard's letters and arrows, and the on-screen keys named like the letters.
  auto pair = [this](Key neg1, Key neg2, const char* negVirtual, Key pos1, Key pos2, const char* posVirtual) {
    // Opposite sides cancel: A with Right gives 0, while A with Left still gives -1, not -2.
    float v = 0;
    if (key(pos1) || key(pos2) || virtualKey(posVirtual)) v += 1;
    if (key(neg1) || key(neg2) || virtualKey(negVirtual)) v -= 1;
    return v;
  };
  if (name == "Horizontal") return pair(Key::A, Key::Left, "A", Key::D, Key::Right, "D");
  if (name == "Vertical") return pair(Key::S, Key::Down, "S", Key::W, Key::Up, "W");
  return 0;
}

std::vector<std::string> Input::virtualKeyNames() const {
  std::vector<std::string> out;
  for (const Virtual& v : virtuals_) out.push_back(v.name);
  return out;
}

bool Input::virtualKeyDown(std::string_view name) const {
  const Virtual* v = findVirtual(name);
  return v && v->down;
}
bool Input::virtualKey(std::string_view name) const {
  const Virtual* v = findVirtual(name);
  return v && v->held;
}
bool Input::virtualKeyUp(std::string_view name) const {
  const Virtual* v = findVirtual(name);
  return v && v->up;
}

}  // namespace vg
