// The window's frame loop: events in, one game frame, then the game drawn, until the
// player, the game, the script or a stop signal ends the run.
#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/headless/ScriptRunner.h"
#include "app/session/Recorder.h"
#include "app/session/Session.h"
#include "app/session/Signals.h"
#include "app/window/Window.h"
#include "app/window/WindowGame.h"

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

// Writes the screenshot asked for, if any, of the frame just drawn; false on failure.
bool writeScreenshot(const WindowGame& game, const std::string& file) {
  if (file.empty()) return true;
  if (const std::string error = game.screenshot(file); !error.empty()) {
    std::cerr << "error: " << error << "\n";
    return false;
  }
  return true;
}

// Plays the script with every frame drawn in the window; the game's frames keep the
// script's fixed frame time, so it plays as it does headless. Returns the runner's code.
int playScript(Session& session, WindowGame& game, const WindowScript& script) {
  ScriptRunner runner(session, std::cout, script.fps);
  FrameClock clock;
  runner.playFramesWith([&](float dt) {
    // The player's keys and clicks stay out of a scripted session; the menu still works.
    if (!game.takeEvents(false)) return false;
    clock.tick();
    session.frame(dt);
    game.draw();
    game.present();
    clock.pace(session.services().app.targetFrameRate);
    return !game.closing();
  });
  return runner.run(script.text, script.name);
}

}  // namespace

int runWindow(Session& session, const WindowOptions& options) {
  if (!session.started()) session.start();
  WindowGame game(session, session.options().screenWidth, session.options().screenHeight, options.inspector);
  game.show3d(options.view3d);

  int exitCode = 0;
  if (options.script) {
    exitCode = playScript(session, game, *options.script);
    if (!options.screenshot.empty()) {
      // The game as the script left it, without a further game frame.
      game.takeEvents(false);
      game.draw();
      if (!writeScreenshot(game, options.screenshot) && exitCode == 0) exitCode = 1;
      session.shutdown();
      return exitCode;
    }
    if (game.closing() || exitCode == ScriptRunner::kInterrupted) {
      session.shutdown();
      return exitCode;
    }
    std::cout << "the script has ended: the game is yours (close the window to quit)\n";
  }
  const int frameLimit =
      options.frames > 0 ? options.frames : (options.screenshot.empty() || options.script ? 0 : kScreenshotFrames);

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
    game.routing().onPress([&recorder](vg::Button& b) { recorder->pressed(b); });
    game.gamepad().onPress([&recorder](vg::Button& b) { recorder->pressed(b); });
  }

  FrameClock clock;
  for (int frame = 0;; ++frame) {
    if (!game.takeEvents(true) || stopRequested()) break;
    if (recorder) {
      // A recorded session runs on the headless frame time, so its replay is the same game.
      recorder->beforeFrame(session.services().input, session.services().network);
      recorder->gamepad(game.gamepad().horizontal(), game.gamepad().vertical());
      clock.tick();
      session.frame(kRecordedFrameSeconds);
      recorder->frameDone();
    } else {
      session.frame(clock.tick());
    }
    game.draw();
    if (frameLimit > 0 && frame + 1 >= frameLimit) {
      if (!writeScreenshot(game, options.screenshot)) exitCode = 1;
      break;
    }
    if (game.closing()) break;
    game.present();
    clock.pace(session.services().app.targetFrameRate);
  }

  if (recorder) recorder->end();
  session.shutdown();
  return exitCode;
}

}  // namespace app
