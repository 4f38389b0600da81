#include "app/window/GamepadInput.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "game/platform/ui/WidgetLayout.h"
#include "game/platform/ui/Widgets.h"

namespace app {

namespace {

// What each button does: press the first of the on-screen buttons that is shown and that a
// click could reach, or hold an on-screen key while it is held.
struct ButtonRow {
  SDL_GameControllerButton button;
  std::initializer_list<std::string_view> presses;
  std::string_view virtualKey;
};
const ButtonRow kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, {"CanvasVeiculo/Sair", "Personagem/HUDPessoa/Entrar"}, {}},
    {SDL_CONTROLLER_BUTTON_B, {"CanvasVeiculo/Buzina"}, {}},
    {SDL_CONTROLLER_BUTTON_Y, {}, "L"},
};

}  // namespace

// Presses the button on that object when a player's click at its middle would.
bool GamepadInput::pressReachable(vg::World& world, std::string_view path, float width, float height) {
  vg::GameObject* o = world.findByPath(path);
  if (!o || !o->activeInHierarchy()) return false;
  const std::vector<vg::WidgetItem> items = vg::layoutWidgets(world, width, height);
  for (const vg::WidgetItem& item : items) {
    if (item.object != o || !item.button) continue;
    const vg::ScreenPoint middle{(item.rect.left + item.rect.right) * 0.5f, (item.rect.top + item.rect.bottom) * 0.5f};
    if (vg::buttonAt(items, middle) != item.button) continue;
    if (!item.button->press()) return false;
    if (onPress_) onPress_(*item.button);
    return true;
  }
  return false;
}

GamepadInput::GamepadInput() {
  // Pads are a nicety: a machine without the subsystem plays on without them.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i))
      if (SDL_GameController* pad = SDL_GameControllerOpen(i)) pads_.push_back(pad);
}

GamepadInput::~GamepadInput() {
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

float GamepadInput::stick(Sint16 raw) {
  const float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
  if (std::fabs(v) < kDeadZone) return 0;
  // The travel past the dead zone, spread over the whole range.
  return std::copysign((std::fabs(v) - kDeadZone) / (1 - kDeadZone), v);
}

float GamepadInput::vertical(float stickY, float rightTrigger, float leftTrigger) {
  return std::clamp(-stickY + rightTrigger - leftTrigger, -1.0f, 1.0f);
}

void GamepadInput::moved(vg::Input& input) {
  // Written only as it changes, so the keyboard and the on-screen joystick keep the axes
  // while the pad rests.
  const float horizontal = x_, v = vertical(y_, accelerate_, brake_);
  if (horizontal != sentHorizontal_) input.setAxisOverride("Horizontal", horizontal);
  if (v != sentVertical_) input.setAxisOverride("Vertical", v);
  sentHorizontal_ = horizontal;
  sentVertical_ = v;
}

void GamepadInput::handle(const SDL_Event& e, vg::World& world, vg::Input& input, float width, float height) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto gone = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == e.cdevice.which;
      });
      if (gone != pads_.end()) {
        SDL_GameControllerClose(*gone);
        pads_.erase(gone);
      }
      // A pad pulled out mid-drive lets go of everything it held.
      x_ = y_ = accelerate_ = brake_ = 0;
      moved(input);
      for (const ButtonRow& row : kButtons)
        if (!row.virtualKey.empty()) input.releaseVirtual(row.virtualKey);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const float v = stick(e.caxis.value);
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: x_ = v; break;
        case SDL_CONTROLLER_AXIS_LEFTY: y_ = v; break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: accelerate_ = std::max(0.0f, v); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: brake_ = std::max(0.0f, v); break;
        default: break;
      }
      moved(input);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      for (const ButtonRow& row : kButtons) {
        if (row.button != e.cbutton.button) continue;
        const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        if (!row.virtualKey.empty()) down ? input.pressVirtual(row.virtualKey) : input.releaseVirtual(row.virtualKey);
        if (down)
          for (std::string_view path : row.presses)
            if (pressReachable(world, path, width, height)) break;
      }
      break;
    default: break;
  }
}

}  // namespace app
