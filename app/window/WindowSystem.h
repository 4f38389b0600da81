#pragma once
// The window and what draws into it: SDL's window and OpenGL context, and Dear ImGui with
// its SDL and OpenGL back ends and the fonts. Made whole or not at all (the constructor
// throws std::runtime_error), and taken down in reverse on destruction.
#include <SDL.h>

#include <optional>

#include "app/window/WindowFonts.h"
#include "game/platform/Log.h"

namespace app {

class WindowSystem {
 public:
  static constexpr int kMinWidth = 640, kMinHeight = 360;  // the window is kept at least this big

  WindowSystem(const char* title, int width, int height, vg::Log& log);
  ~WindowSystem();
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

  SDL_Window* window() const { return window_; }
  // The menu's font is ImGui's current one; widgets get theirs at a few sizes.
  const WidgetFonts& widgetFonts() const { return *widgetFonts_; }

  // Lets the menu see an event (it decides whether it wants the mouse or keyboard).
  void processEvent(const SDL_Event& e);
  void beginFrame();
  // Draws the frame into the back buffer, where a screenshot can read it: over what is
  // there already (the 3D view) unless asked to clear it first.
  void render(bool clear = true);
  void present();
  void drawableSize(int& width, int& height) const;

 private:
  void teardown();  // safe on a half-made window

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool imguiSdl_ = false, imguiGl_ = false;
  std::optional<WidgetFonts> widgetFonts_;
};

}  // namespace app
