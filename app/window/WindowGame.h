#pragma once
// One window on one session: the window's events, and the drawing of the game as it stands
// (the city in 3D or the map, the GPS view, the canvases, the menu and the inspector). The caller steps the
// game between the two; the window's loop, a script played in the window and the
// frame-time bench all go through this.
#include <memory>
#include <optional>
#include <string>

#include "app/window/DeviceNotices.h"
#include "app/window/EventRouting.h"
#include "app/window/GalleryChooser.h"
#include "app/window/GamepadInput.h"
#include "app/window/audio/SoundDevice.h"
#include "app/window/Inspector.h"
#include "app/window/MinimapPainter.h"
#include "app/window/Overlay.h"
#include "app/window/SaveNotice.h"
#include "app/window/SpriteTextures.h"
#include "app/window/TopDownCamera.h"
#include "app/window/WindowSystem.h"
#include "app/window/view3d/CityView.h"
#include "app/window/view3d/ScaledTarget.h"

namespace app {

class Session;

class WindowGame {
 public:
  static constexpr SDL_Keycode kInspectorKey = SDLK_F1;  // opens and closes the inspector
  static constexpr SDL_Keycode kViewKey = SDLK_TAB;       // switches between 3D and the map

  // Opens the window; the session must have started. Throws std::runtime_error when no
  // window or OpenGL 3 context can be had.
  WindowGame(Session& session, int width, int height, bool inspectorOpen);

  // Takes the waiting events: to the menu always, to the game only with `toGame` (a script
  // plays the game by itself). Returns false once the window is to close: the player closed
  // it or chose Quit, or the game asked to quit.
  bool takeEvents(bool toGame);
  // Draws the game as it is now into the back buffer.
  void draw();
  // Writes what draw() drew as a PNG; an empty string, or what went wrong.
  std::string screenshot(const std::string& file) const;
  void present();
  // Sets the window's size, as the player dragging its edge does; the next frames lay
  // everything out on the new size.
  void resize(int width, int height);

  EventRouting& routing() { return routing_; }
  GamepadInput& gamepad() { return gamepad_; }
  // The city in 3D (where OpenGL 3.3 is there) or the map; the GPS view shows the map
  // through the GPS camera either way.
  bool has3d() const { return city3d_ != nullptr; }
  bool showing3d() const { return show3d_ && city3d_; }
  void show3d(bool on) { show3d_ = on; }
  // The sun's shadows in the 3D view (on unless switched off).
  void setShadows(bool on) {
    if (city3d_) city3d_->shadows = on;
  }
  // The shadow map's texels a side and the metres either way round the player it covers.
  void setShadowMap(int texels, float reach) {
    if (!city3d_) return;
    city3d_->shadowMapSize = texels;
    city3d_->shadowReach = reach;
  }
  // What the last 3D frame cost (nothing while the map is shown).
  const CityFrameStats& frameStats() const { return stats_; }
  const SoundDevice* sound() const { return sound_.get(); }
  const WindowChrome& chrome() const { return chrome_; }
  bool closing() const { return closing_; }

 private:
  // The map's view this frame: through the GPS camera while the GPS view is open.
  TopDownCamera view();

  Session& session_;
  WindowSystem system_;
  TopDownCamera camera_;  // the player's map: follows them, dragged and zoomed by the mouse
  MinimapPainter minimap_;  // the HUD's minimap, over either view
  EventRouting routing_;
  OverlaySwitches switches_;
  Inspector inspector_;
  GalleryChooser gallery_{GalleryChooser::defaultFolder()};  // answers the game's picture picks
  SaveNotice saveNotice_;
  WindowChrome chrome_;  // the window's own widgets, as the last frame drew them
  DeviceNotices deviceNotices_;  // the due notifications, the toasts and the pages asked for
  int swapInterval_ = 1;
  SpriteTextures sprites_;  // after the window: its textures go before the OpenGL context
  std::unique_ptr<CityView> city3d_;  // likewise; none without OpenGL 3.3
  ScaledTarget scaled_;  // the 3D view at the game's render resolution and samples
  // The graphics settings last given to the 3D view: it takes them when they change, so a
  // bench or test that sets the view's shadows itself keeps them.
  std::optional<vg::GraphicsSettings> appliedGraphics_;
  void applyGraphics(const vg::GraphicsSettings& g);
  bool show3d_ = false;
  CityFrameStats stats_;
  std::unique_ptr<SoundDevice> sound_;  // none without a sound device: silent
  GamepadInput gamepad_;
  bool closing_ = false;
};

}  // namespace app
