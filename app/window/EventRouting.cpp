#include "app/window/EventRouting.h"

#include <string>

#include "app/window/KeyMap.h"
#include "game/platform/ui/WidgetLayout.h"
#include "game/platform/GameObject.h"
#include "game/platform/vehicle/VehicleCamera.h"

namespace app {

namespace {
int bit(Uint8 sdlButton) { return 1 << sdlButton; }
}  // namespace

namespace {
// On a desktop the keyboard's letters also work the on-screen input package's virtual
// keys of the same name (Q for the left indicator, S to brake, L for the headlights), but
// for these: E is the economy's test key alone, and the right indicator's virtual key E
// has R of its own.
struct LetterForVirtualKey {
  vg::Key letter;
  const char* virtualKey;  // empty: none
};
constexpr LetterForVirtualKey kOtherVirtualKeys[] = {{vg::Key::E, ""}, {vg::Key::R, "E"}};

std::string virtualKeyOf(vg::Key key) {
  if (key < vg::Key::A || key > vg::Key::Z) return {};
  for (const auto& row : kOtherVirtualKeys)
    if (row.letter == key) return row.virtualKey;
  return std::string(1, static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(vg::Key::A))));
}
}  // namespace

void releaseAllKeys(vg::Input& input) {
  for (int k = 0; k < static_cast<int>(vg::Key::Count); ++k) {
    const auto key = static_cast<vg::Key>(k);
    input.releaseKeyboard(key);
    if (input.key(key)) input.release(key);
    if (const std::string v = virtualKeyOf(key); !v.empty() && input.virtualKey(v)) input.releaseVirtual(v);
  }
}

void EventRouting::handle(const SDL_Event& e, const Context& c) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(e.key, c);
      break;
    case SDL_MOUSEBUTTONDOWN:
      handleButtonDown(e.button, c);
      break;
    case SDL_MOUSEBUTTONUP:
      handleButtonUp(e.button, c);
      break;
    case SDL_MOUSEMOTION:
      if (dragButtons_) {
        c.camera.drag(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
        mapMoved_ = true;
      }
      if (dragSlider_) moveSlider(c, static_cast<float>(e.motion.x));
      if (heldJoystick_) pushJoystick(c, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      if (touching_) touch(c, e.motion.x, e.motion.y, vg::Touch::Phase::Moved,
                           {static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)});
      break;
    case SDL_MOUSEWHEEL:
      if (!c.menuWantsMouse) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
        c.camera.zoom(notches, {static_cast<float>(x), static_cast<float>(y)});
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        releaseAllKeys(c.input);
        if (!heldVirtualKey_.empty()) c.input.releaseVirtual(heldVirtualKey_);
        heldVirtualKey_.clear();
        clicking_ = false;
        dragButtons_ = 0;
        dragSlider_ = {};
        letGoOfJoystick();
      }
      break;
    default:
      break;
  }
}

void EventRouting::handleKey(const SDL_KeyboardEvent& e, const Context& c) {
  const auto key = engineKey(e.keysym.sym);
  if (!key) return;
  // The virtual key of the game key the player has bound this key to.
  const std::optional<vg::Key> game = c.input.keyboardBinding(*key);
  const std::string virtualKey = game ? virtualKeyOf(*game) : std::string();
  if (e.type == SDL_KEYUP) {
    // A release always goes through, so a key pressed before the menu took the keyboard
    // does not stay held.
    c.input.releaseKeyboard(*key);
    if (!virtualKey.empty() && c.input.virtualKey(virtualKey)) c.input.releaseVirtual(virtualKey);
    return;
  }
  if (e.repeat || c.menuWantsKeyboard) return;  // the engine sees a held key, not repeats
  c.input.pressKeyboard(*key);
  if (!virtualKey.empty()) c.input.pressVirtual(virtualKey);
}

// The left mouse button is the first finger: games that read touches (the orbit camera)
// see it, with the over-UI test answered by the widgets under it.
void EventRouting::touch(const Context& c, int x, int y, vg::Touch::Phase phase, vg::Vec2 delta) {
  vg::Touch t;
  t.fingerId = 0;
  t.position = {static_cast<float>(x), c.height - static_cast<float>(y)};  // from the bottom left
  t.deltaPosition = delta;
  t.phase = phase;
  if (phase == vg::Touch::Phase::Began) {
    touchOverUi_ = vg::overWidget(vg::layoutWidgets(c.world, c.width, c.height),
                              {static_cast<float>(x), static_cast<float>(y)});
  }
  t.overUi = touchOverUi_;
  c.input.updateTouch(t);
}

void EventRouting::handleButtonDown(const SDL_MouseButtonEvent& e, const Context& c) {
  if (c.menuWantsMouse) return;
  const ScreenPoint at{static_cast<float>(e.x), static_cast<float>(e.y)};
  if (e.button == SDL_BUTTON_LEFT) {
    touching_ = true;
    touch(c, e.x, e.y, vg::Touch::Phase::Began, {});
    if (vg::Button* b = vg::buttonAt(vg::layoutWidgets(c.world, c.width, c.height), at)) {
      clicking_ = true;
      clickDown_ = at;
      // An on-screen pedal or indicator holds its virtual key while the mouse is down on it.
      if (auto* vk = b->gameObject().getComponent<vg::VirtualKeyButton>();
          vk && !vk->key.empty() && b->isActiveAndEnabled() && b->interactable) {
        heldVirtualKey_ = vk->key;
        c.input.pressVirtual(heldVirtualKey_);
      }
      return;
    }
    if (vg::VirtualJoystick* j = vg::joystickAt(vg::layoutWidgets(c.world, c.width, c.height), at)) {
      heldJoystick_ = vg::Ref<vg::VirtualJoystick>(j);
      pushJoystick(c, at);
      return;
    }
    if (vg::Slider* s = vg::sliderAt(vg::layoutWidgets(c.world, c.width, c.height), at)) {
      dragSlider_ = vg::Ref<vg::Slider>(s);
      moveSlider(c, at.x);
      return;
    }
    mapDown_ = at;
    mapMoved_ = false;
  }
  dragButtons_ |= bit(e.button);
}

// The slider takes the value under the pointer, through the same setter the game uses, so
// its listeners hear of the change.
void EventRouting::moveSlider(const Context& c, float x) {
  vg::Slider* slider = dragSlider_.get();
  if (!slider || !slider->isActiveAndEnabled()) return;
  for (const vg::WidgetItem& item : vg::layoutWidgets(c.world, c.width, c.height))
    if (item.slider == slider) {
      slider->setValue(vg::sliderValueAt(*slider, item.rect, x));
      return;
    }
}

void EventRouting::pushJoystick(const Context& c, ScreenPoint at) {
  vg::VirtualJoystick* joystick = heldJoystick_.get();
  if (!joystick || !joystick->isActiveAndEnabled()) return;
  for (const vg::WidgetItem& item : vg::layoutWidgets(c.world, c.width, c.height))
    if (item.joystick == joystick) {
      joystick->hold(vg::joystickOffset(item.rect, at));
      return;
    }
}

void EventRouting::letGoOfJoystick() {
  if (vg::VirtualJoystick* joystick = heldJoystick_.get()) joystick->release();
  heldJoystick_ = {};
}

void EventRouting::handleButtonUp(const SDL_MouseButtonEvent& e, const Context& c) {
  // A left click on the map that did not drag it points at the ground there.
  if (e.button == SDL_BUTTON_LEFT && (dragButtons_ & bit(SDL_BUTTON_LEFT)) && !mapMoved_ && onMapClick_)
    onMapClick_(mapDown_);
  dragButtons_ &= ~bit(e.button);
  if (e.button == SDL_BUTTON_LEFT) {
    dragSlider_ = {};
    letGoOfJoystick();
  }
  if (e.button == SDL_BUTTON_LEFT && touching_) {
    touching_ = false;
    touch(c, e.x, e.y, vg::Touch::Phase::Ended, {});
  }
  if (e.button != SDL_BUTTON_LEFT || !clicking_) return;
  clicking_ = false;
  if (!heldVirtualKey_.empty()) {
    c.input.releaseVirtual(heldVirtualKey_);
    heldVirtualKey_.clear();
  }
  const auto items = vg::layoutWidgets(c.world, c.width, c.height);
  vg::Button* down = vg::buttonAt(items, clickDown_);
  if (down && down == vg::buttonAt(items, {static_cast<float>(e.x), static_cast<float>(e.y)}) && down->press() &&
      onPress_)
    onPress_(*down);
}

}  // namespace app
