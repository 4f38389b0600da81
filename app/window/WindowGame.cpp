#include "app/window/WindowGame.h"

#include <algorithm>
#include <imgui.h>

#include <iostream>
#include <stdexcept>

#include "app/session/Session.h"
#include "app/window/AdvertPanels.h"
#include "app/window/GpsView.h"
#include "app/window/MapPictograms.h"
#include "app/window/Screenshot.h"
#include "app/window/SkyDrawing.h"
#include "app/window/ViewBlur.h"
#include "app/window/WidgetDrawing.h"
#include "game/platform/render/CameraBlur.h"
#include "game/platform/ui/WidgetLayout.h"
#include "app/window/WorldDrawing.h"
#include "app/window/view3d/IconBillboards.h"

namespace app {

WindowGame::WindowGame(Session& session, int width, int height, bool inspectorOpen)
    : session_(session),
      system_("VIAGORA", width, height, session.log()),
      sprites_(session.options().assets, session.log()) {
  sprites_.useRuntime(session.services().textures);
  switches_.inspector = inspectorOpen;
  // What the window cannot do here is said once on the terminal too: these lines come before
  // any script or menu that would show the log.
  const std::size_t linesBefore = session.log().lines().size();
  try {
    city3d_ = std::make_unique<CityView>(session.log());
  } catch (const std::runtime_error& e) {
    session.log().warning(std::string(e.what()) + ": the window shows the map only");
  }
  if (city3d_) applyGraphics(session.services().graphics);
  sound_ = SoundDevice::open(session.log());
  const auto& lines = session.log().lines();
  for (std::size_t i = linesBefore; i < lines.size(); ++i)
    if (lines[i].level == vg::LogLevel::Warning || lines[i].level == vg::LogLevel::Error) std::cerr << "warning: " << lines[i].text << "\n";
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
  if (auto showroom = showroomView(session_.world(), width, height)) return *showroom;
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
    // Tab is the window's too: it switches the view and never reaches the game.
    const bool viewKey = (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym == kViewKey;
    if (viewKey && e.type == SDL_KEYDOWN && !e.key.repeat && !io.WantTextInput) show3d_ = !show3d_;
    if (toGame && !viewKey) routing_.handle(e, context);
    if (toGame) gamepad_.handle(e, session_.world(), services.input, width, height);
  }
  if (services.app.quitRequested) closing_ = true;
  return !closing_;
}

void WindowGame::draw() {
  vg::World& world = session_.world();
  vg::Services& services = session_.services();
  system_.beginFrame();
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  camera_.tick(ImGui::GetIO().DeltaTime);
  if (camera_.following())
    if (const vg::GameObject* focus = playerFocus(world)) camera_.centreOn(focus->transform().position());
  ImDrawList& background = *ImGui::GetBackgroundDrawList();
  // The city in 3D, or the map with the sky over it; the canvases over both and the menus
  // on top. The GPS view is the map whichever is chosen.
  const std::vector<vg::WidgetItem> widgets = vg::layoutWidgets(world, size.x, size.y);
  // Each of these looks over every object: asked once a frame.
  const bool gpsOpen = gpsView(world, size.x, size.y).has_value();
  const bool in3d = showing3d() && !gpsOpen;
  const bool legend = !in3d && gpsOpen;
  if (in3d) {
    int w = 0, h = 0;
    system_.drawableSize(w, h);
    applyGraphics(services.graphics);
    const vg::GraphicsSettings& g = services.graphics;
    int rw = w, rh = h;
    ScaledTarget::renderSize(w, h, g.renderScale(), rw, rh);
    if (scaled_.begin(rw, rh, g.antiAliasing, w, h)) {
      stats_ = city3d_->draw(world, services.render, services.time.time, rw, rh);
      scaled_.end();
      city3d_->presentedAt(w, h);
    } else {
      stats_ = city3d_->draw(world, services.render, services.time.time, w, h);
    }
    drawIconBillboards(background, world, *city3d_);
  } else {
    stats_ = {};
    // The map's names keep clear of the widgets drawn over them, and of the window's own
    // (where the last frame put them).
    std::vector<vg::PixelRect> widgetRects = chrome_.rects();
    for (const vg::WidgetItem& w : widgets)
      if (w.image || w.text || w.takesButtonClicks()) widgetRects.push_back(w.rect);
    const DrawMark beforeWorld = markDrawList(background);
    drawWorld(background, world, view(), size.x, size.y, &widgetRects);
    blurSince(background, beforeWorld, vg::viewBlur(world) * size.y / vg::kReferenceHeight);
    drawSky(background, skyLook(world, services.render), services.time.time, size.x, size.y);
    if (legend) drawMapLegend(background, size.x, size.y);  // what the GPS view's icons mean
  }
  // The minimap turns with the 3D view; over the map, north up like it.
  minimap_.setViewForward(in3d ? std::optional<vg::Vec3>(city3d_->pose().forward) : std::nullopt);
  drawWidgets(background, system_.widgetFonts(), widgets, &sprites_, &minimap_);
  chrome_.clear();
  if (legend) chrome_.add("map legend", mapLegendRect(size.x, size.y), true);
  switches_.follow = camera_.following();
  switches_.has3d = has3d();
  switches_.show3d = show3d_;
  if (drawOverlay(services, session_.log(), world.sceneName(), switches_, chrome_).quit) closing_ = true;
  show3d_ = switches_.show3d;
  saveNotice_.draw(session_, chrome_);
  deviceNotices_.draw(services, ImGui::GetIO().DeltaTime);
  deviceNotices_.openAskedPages(services);
  camera_.follow(switches_.follow);
  gallery_.draw(services.gallery);
  drawAdverts(services.ads, system_.widgetFonts(), size.x, size.y);
  if (switches_.inspector) inspector_.draw(world, session_.store(), session_.log(), &switches_.inspector);
  if (sound_) sound_->update(world, in3d ? city3d_->pose() : viewPose(world));
  system_.render(!in3d);
}

void WindowGame::applyGraphics(const vg::GraphicsSettings& g) {
  if (appliedGraphics_ && appliedGraphics_->shadows == g.shadows && appliedGraphics_->anisotropic == g.anisotropic) return;
  appliedGraphics_ = g;
  city3d_->shadows = g.shadows != vg::ShadowMode::None;
  city3d_->softShadows = g.shadows == vg::ShadowMode::All;
  // Off, on (a moderate amount, as textures that ask for it get), forced (the most).
  static constexpr float kAnisotropy[] = {1, 4, 16};
  city3d_->anisotropy = kAnisotropy[std::clamp(g.anisotropic, 0, 2)];
}

std::string WindowGame::screenshot(const std::string& file) const {
  int w = 0, h = 0;
  system_.drawableSize(w, h);
  return saveScreenshot(w, h, file);
}

void WindowGame::present() {
  // A target above the display's rate (the game's uncapped 999) is met with the vertical
  // sync off; the loop paces itself to the target either way.
  const int wanted = session_.services().app.targetFrameRate > 60 ? 0 : 1;
  if (wanted != swapInterval_) {
    swapInterval_ = wanted;
    SDL_GL_SetSwapInterval(wanted);
  }
  system_.present();
}

void WindowGame::resize(int width, int height) { SDL_SetWindowSize(system_.window(), width, height); }

}  // namespace app
