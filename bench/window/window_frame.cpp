// The window's frame time over the default city: the player's car driving from the garage
// with the map following it; the GPS view of the whole city with a route drawn, at night in
// heavy rain (the most the map draws); then the city in 3D behind the driving car by day
// with the sun's shadows on, and at night in heavy rain with the headlights and lamps (the
// draw calls of a 3D frame counted too). Every frame is timed whole
// (events, one game frame of 1/60 s, the drawing, the swap), and split into its parts. Run
// it under a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x720x24" build-bench/bench/window/bench_window_frame [frames] [only]
// where `only`, when given, times just the settings whose name holds it (the settings before
// it still play, untimed, to get there), e.g. "shadows on" for a profile of that one.
#include <SDL.h>
#include <epoxy/gl.h>  // before SDL and the view: it stands in for GL/gl.h

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

#include "app/headless/ScriptRunner.h"
#include "app/session/Session.h"
#include "app/window/WindowGame.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kWarmUpFrames = 60;  // before each timing: the font atlas, the caches, the route

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The processor time of the whole program (every thread of the software renderer), in ms:
// unlike the wall clock, it hardly moves with what else the machine runs.
double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The processor time of this thread alone, in ms: what the drawing costs the game's own
// thread (its GL calls, the driver's work for each), without the renderer's threads.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Stats {
  double mean, median, p95, max;
};

Stats stats(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const double sum = std::accumulate(v.begin(), v.end(), 0.0);
  return {sum / static_cast<double>(v.size()), v[v.size() / 2], v[v.size() * 95 / 100], v.back()};
}

void print(const char* what, const Stats& s) {
  std::printf("  %-8s mean %6.2f ms  median %6.2f  p95 %6.2f  max %6.2f\n", what, s.mean, s.median, s.p95, s.max);
}

}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1200;
  const std::string only = argc > 2 ? argv[2] : "";
  if (frames <= 0) {
    std::cerr << "usage: " << argv[0] << " [frames > 0] [only]\n";
    return 2;
  }
  app::SessionOptions options;
  options.assets = VIAGORA_SOURCE_ASSETS;
  options.startScene = "Cidade";
  app::Session session(options);
  session.start();
  try {
    app::WindowGame game(session, kWidth, kHeight, false);
    SDL_GL_SetSwapInterval(0);  // the frame's own cost, not the display's refresh
    std::vector<double> whole, step, draw, swap, cpu, drawCpu;
    app::ScriptRunner runner(session, std::cout, 60);
    runner.playFramesWith([&](float dt) {
      const auto t0 = Clock::now();
      const double c0 = cpuMs();
      const bool open = game.takeEvents(false);
      session.frame(dt);
      const auto t1 = Clock::now();
      const double d0 = threadCpuMs();
      game.draw();
      drawCpu.push_back(threadCpuMs() - d0);
      const auto t2 = Clock::now();
      game.present();
      glFinish();  // what was drawn is on the screen, not queued
      const auto t3 = Clock::now();
      whole.push_back(ms(t3 - t0));
      step.push_back(ms(t1 - t0));
      draw.push_back(ms(t2 - t1));
      swap.push_back(ms(t3 - t2));
      cpu.push_back(cpuMs() - c0);
      return open;
    });

    struct Setting {
      const char* name;
      std::string script;
      bool in3d = false;
      bool shadows = true;
      int shadowTexels = 512;  // the 3D view's own
      float shadowReach = 60;
    };
    const std::string timed = "frames " + std::to_string(frames + kWarmUpFrames) + "\n";
    const Setting settings[] = {
        {"driving, the map following the car",
         "frames 2\npress TelaSpawn/Garagem\nframes 1\ndrive CarroJogador throttle 0.5\ndrive CarroJogador steer 0.2\n"},
        {"the GPS view of the city with a route, at night in heavy rain",
         "drive CarroJogador throttle 0\ndrive CarroJogador steer 0\ndrive CarroJogador brake 1\n"
         "press CanvasVeiculo/Noite\ncall Ceu SkyClock.SetTime 23:00\ncall Ceu SkyClock.SetWeather \"CHUVA PESADA\"\n"
         "press CanvasVeiculo/GPS\nframes 1\npress CanvasGPS/GPSMenu/IrPostoGasolina2\nwait 3\n"},
        {"3D behind the car driving by day, shadows on",
         "press CanvasGPS/Fechar\npress CanvasVeiculo/Dia\ncall Ceu SkyClock.SetTime 11:00\n"
         "call Ceu SkyClock.SetWeather ENSOLARADO\ndrive CarroJogador brake 0\ndrive CarroJogador throttle 0.5\n"
         "drive CarroJogador steer 0.1\n",
         true},
        {"3D behind the car driving by day, shadows off",
         "drive CarroJogador steer -0.1\n", true, false},
        {"3D behind the car driving by day, shadows on, the earlier 1024 map over 90 m", "drive CarroJogador steer 0.1\n",
         true, true, 1024, 90},
        {"3D behind the car driving by day, shadows on again", "drive CarroJogador steer -0.1\n", true},
        {"3D at night in heavy rain, headlights and street lights",
         "press CanvasVeiculo/Noite\ncall Ceu SkyClock.SetTime 23:00\ncall Ceu SkyClock.SetWeather \"CHUVA PESADA\"\n",
         true},
    };
    std::vector<std::pair<const char*, std::array<Stats, 6>>> results;
    std::vector<app::CityFrameStats> drawn;
    for (const Setting& setting : settings) {
      game.show3d(setting.in3d);
      game.setShadows(setting.shadows);
      game.setShadowMap(setting.shadowTexels, setting.shadowReach);
      whole.clear();
      step.clear();
      draw.clear();
      swap.clear();
      cpu.clear();
      drawCpu.clear();
      const bool timedHere = only.empty() || std::string(setting.name).find(only) != std::string::npos;
      if (const int rc = runner.run(setting.script + (timedHere ? timed : "frames 1\n"), "window_frame"); rc != 0)
        return rc;
      if (!timedHere) continue;
      // Only the last frames count: those of the setting, not of getting there.
      const auto last = [frames](const std::vector<double>& v) {
        return std::vector<double>(v.end() - std::min<long>(frames, static_cast<long>(v.size())), v.end());
      };
      results.push_back({setting.name, {stats(last(whole)), stats(last(step)), stats(last(draw)), stats(last(swap)), stats(last(cpu)),
                                      stats(last(drawCpu))}});
      drawn.push_back(game.frameStats());
    }

    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &w, &h);
    std::printf("\nwindow %dx%d, renderer: %s (%s)\n", w, h, reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    std::printf("objects in the scene: %zu; %ld frames timed per setting (after %d to warm up)\n",
                session.world().objects().size(), frames, kWarmUpFrames);
    for (std::size_t i = 0; i < results.size(); ++i) {
      const auto& [name, s] = results[i];
      std::printf("%s:\n", name);
      if (drawn[i].drawCalls)
        std::printf("  draw calls %d (%d into the shadow map), %d triangles, %d bodies drawn as copies\n",
                    drawn[i].drawCalls, drawn[i].shadowDrawCalls, drawn[i].triangles, drawn[i].instanced);
      print("frame", s[0]);
      print("game", s[1]);
      print("draw", s[2]);
      print("swap", s[3]);
      print("cpu", s[4]);
      print("draw cpu", s[5]);
      std::printf("  => %.0f frames per second (from the mean frame)\n", 1000.0 / s[0].mean);
    }
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
