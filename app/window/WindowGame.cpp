#include "app/window/WindowGame.h"

#include <imgui.h>

#include "app/session/Session.h"
#include "app/window/GpsView.h"
#include "app/window/Screenshot.h"
#include "app/window/SkyDrawing.h"
#include "app/window/ViewBlur.h"
#include "app/window/WidgetDrawing.h"
#include "game/platform/render/CameraBlur.h"
#include "game/platform/ui/WidgetLayout.h"
#include "app/window/WorldDrawing.h"

namespace app {

WindowGame::WindowGame(Session& session, int width, int height, bool inspectorOpen)
    : session_(session),
      system_("VIAGORA", width, height, session.log()),
      sprites_(session.options().assets, session.log()) {
  switches_.inspector = inspectorOpen;
  // With the inspector open, a click on the map chooses the object under it.
  routing_.onMapClick([this](ScreenPoint at) {
    if (switches_.inspector)
      if (vg::GameObject* o = objectNear(session_.world(), view(), at)) inspector_.select(o);
  });
}

TopDownCamera WindowGame::view() {
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  const float width = size.x > 0 ? size.x : vg::kReferenceWidth, height = size.y > 0 ? size.y : vg::kReferenceHeight;
  camera_.setViewport(width, height);
  if (auto gps = gpsView(session_.world(), width, height)) return *gps;
  return camera_;
}

bool WindowGame::takeEvents(bool toGame) {
  // Looked up every time: a restart replaces the world and its services.
  vg::Services& services = session_.services();
  const ImGuiIO& io = ImGui::GetIO();
  const float width = io.DisplaySize.x > 0 ? io.DisplaySize.x : vg::kReferenceWidth;
  const float height = io.DisplaySize.y > 0 ? io.DisplaySize.y : vg::kReferenceHeight;
  // In the GPS view the GPS camera is the scene's: the mouse does not move it.
  TopDownCamera gpsScratch;
  const bool gpsOpen = gpsView(session_.world(), width, height).has_value();
  const EventRouting::Context context{session_.world(), services.input, gpsOpen ? gpsScratch : camera_,
                                      width, height, io.WantCaptureMouse, io.WantTextInput};
  for (SDL_Event e; SDL_PollEvent(&e);) {
    system_.processEvent(e);
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
                               e.window.windowID == SDL_GetWindowID(system_.window())))
      closing_ = true;
    // The window's own key: no key of the game's, so letters stay the game's.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == kInspectorKey && !e.key.repeat) switches_.inspector = !switches_.inspector;
    if (toGame) routing_.handle(e, context);
  }
  if (services.app.quitRequested) closing_ = true;
  return !closing_;
}

void WindowGame::draw() {
  vg::World& world = session_.world();
  vg::Services& services = session_.services();
  system_.beginFrame();
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  if (camera_.following())
    if (const vg::GameObject* focus = playerFocus(world)) camera_.centreOn(focus->transform().position());
  ImDrawList& background = *ImGui::GetBackgroundDrawList();
  // The map first, the sky over it, the canvases over both and the menus on top.
  const DrawMark beforeWorld = markDrawList(background);
  drawWorld(background, world, view(), size.x, size.y);
  blurSince(background, beforeWorld, vg::viewBlur(world) * size.y / vg::kReferenceHeight);
  drawSky(background, skyLook(world, services.render), services.time.time, size.x, size.y);
  drawWidgets(background, system_.widgetFont(), vg::layoutWidgets(world, size.x, size.y), &sprites_);
  switches_.follow = camera_.following();
  if (drawOverlay(services, session_.log(), world.sceneName(), switches_).quit) closing_ = true;
  camera_.follow(switches_.follow);
  if (switches_.inspector) inspector_.draw(world, session_.store(), session_.log(), &switches_.inspector);
  system_.render();
}

std::string WindowGame::screenshot(const std::string& file) const {
  int w = 0, h = 0;
  system_.drawableSize(w, h);
  return saveScreenshot(w, h, file);
}

void WindowGame::present() { system_.present(); }

}  // namespace app
