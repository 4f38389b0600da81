// The window's frame loop: events in, one game frame, then the map, the widgets and the
// menu drawn over it, until the player, the game or a stop signal ends the run.
#include <imgui.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/session/Recorder.h"
#include "app/session/Session.h"
#include "app/session/Signals.h"
#include "app/window/EventRouting.h"
#include "app/window/Inspector.h"
#include "app/window/Overlay.h"
#include "app/window/Screenshot.h"
#include "app/window/TopDownCamera.h"
#include "app/window/WidgetDrawing.h"
#include "app/window/WidgetLayout.h"
#include "app/window/Window.h"
#include "app/window/WindowSystem.h"
#include "app/window/WorldDrawing.h"

namespace app {

namespace {

constexpr int kScreenshotFrames = 5;
// A long stall (a dragged window, a breakpoint) counts as this much game time at most, so
// the game does not leap ahead.
constexpr float kMaxFrameSeconds = 0.1f;
// The headless runner's default frame time, which a recorded session keeps to.
constexpr float kRecordedFrameSeconds = 1.0f / 60.0f;

class FrameClock {
 public:
  // Real seconds since the last call (1/60 the first time).
  float tick() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = last_ ? static_cast<float>(now - last_) / static_cast<float>(SDL_GetPerformanceFrequency())
                           : 1.0f / 60.0f;
    last_ = now;
    return std::min(dt, kMaxFrameSeconds);
  }
  // Sleeps off what is left of a frame at `fps`, for drivers without vertical sync.
  void pace(int fps) const {
    if (fps <= 0 || !last_) return;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last_) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    const double left = 1.0 / fps - spent;
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
  }

 private:
  Uint64 last_ = 0;
};

}  // namespace

int runWindow(Session& session, const WindowOptions& options) {
  if (!session.started()) session.start();
  const int frameLimit = options.frames > 0 ? options.frames : (options.screenshot.empty() ? 0 : kScreenshotFrames);

  WindowSystem system("VIAGORA", static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight), session.log());
  TopDownCamera camera;
  EventRouting routing;
  OverlaySwitches switches;
  switches.inspector = options.inspector;
  Inspector inspector;
  // With the inspector open, a click on the map chooses the object under it.
  routing.onMapClick([&](ScreenPoint at) {
    if (switches.inspector)
      if (vg::GameObject* o = objectNear(session.world(), camera, at)) inspector.select(o);
  });
  FrameClock clock;
  int exitCode = 0;
  bool running = true;

  std::ofstream recordFile;
  std::optional<SessionRecorder> recorder;
  if (!options.record.empty()) {
    recordFile.open(options.record, std::ios::binary | std::ios::trunc);
    if (!recordFile) {
      std::cerr << "error: cannot write the recording " << options.record << "\n";
      return 1;
    }
    recorder.emplace(recordFile);
    recorder->begin(session);
    routing.onPress([&recorder](vg::Button& b) { recorder->pressed(b); });
  }

  for (int frame = 0; running; ++frame) {
    // The session's services and world are looked up every frame: a restart replaces them.
    vg::Services& services = session.services();
    const ImGuiIO& io = ImGui::GetIO();
    const float width = io.DisplaySize.x > 0 ? io.DisplaySize.x : kReferenceWidth;
    const float height = io.DisplaySize.y > 0 ? io.DisplaySize.y : kReferenceHeight;
    const EventRouting::Context context{session.world(), services.input, camera, width, height,
                                        io.WantCaptureMouse, io.WantTextInput};
    for (SDL_Event e; SDL_PollEvent(&e);) {
      system.processEvent(e);
      if (e.type == SDL_QUIT ||
          (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
           e.window.windowID == SDL_GetWindowID(system.window())))
        running = false;
      routing.handle(e, context);
    }
    if (!running || stopRequested() || services.app.quitRequested) break;

    if (recorder) {
      // A recorded session runs on the headless frame time, so its replay is the same game.
      recorder->beforeFrame(services.input, services.network);
      clock.tick();
      session.frame(kRecordedFrameSeconds);
      recorder->frameDone();
    } else {
      session.frame(clock.tick());
    }

    system.beginFrame();
    camera.setViewport(ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y);
    if (camera.following())
      if (const vg::GameObject* focus = playerFocus(session.world())) camera.centreOn(focus->transform().position());
    ImDrawList& background = *ImGui::GetBackgroundDrawList();
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    // The map first, the canvases over it, the menu over both.
    drawWorld(background, session.world(), camera, size.x, size.y);
    drawWidgets(background, system.widgetFont(), layoutWidgets(session.world(), size.x, size.y));
    switches.follow = camera.following();
    if (drawOverlay(session.services(), session.log(), session.world().sceneName(), switches).quit) running = false;
    camera.follow(switches.follow);
    if (switches.inspector) inspector.draw(session.world(), &switches.inspector);
    system.render();

    if (frameLimit > 0 && frame + 1 >= frameLimit) {
      if (!options.screenshot.empty()) {
        int w = 0, h = 0;
        system.drawableSize(w, h);
        if (const std::string error = saveScreenshot(w, h, options.screenshot); !error.empty()) {
          std::cerr << "error: " << error << "\n";
          exitCode = 1;
        }
      }
      running = false;
    }
    system.present();
    clock.pace(session.services().app.targetFrameRate);
  }

  if (recorder) recorder->end();
  session.shutdown();
  return exitCode;
}

}  // namespace app
