// A seeded walk over the city's screens, as a restless player: press any button a click
// could reach, drive, walk, let time pass, open and close places. Every so often the player
// must be able to get back to driving the own car within a few presses, pressing only what
// a player would (go on, close, play, the garage start, get in) and walking back to the car;
// and the screen's layout must keep its rules all along. The tests take a short walk; the
// long one is `scripts/city-walk` (VIAGORA_WALK_STEPS and VIAGORA_WALK_SEEDS; with
// VIAGORA_WALK_SAY set it prints each seed's last steps).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/ScriptRunner.h"
#include "app/session/Session.h"
#include "game/platform/GameObject.h"
#include "game/platform/Random.h"
#include "game/platform/World.h"
#include "game/platform/ui/ButtonReach.h"
#include "game/platform/ui/LayoutCheck.h"
#include "game/platform/ui/WidgetLayout.h"
#include "game/platform/ui/Widgets.h"

namespace {

constexpr float kWidth = 1280, kHeight = 720;
// Buttons that end the game: a player who presses them has left, not got stuck.
const std::vector<std::string> kQuitButtons = {"MenuCanvas/Sair", "Pausa/Tela/Sair"};
// The presses that take a player back to the wheel, most urgent first: go on from the pause,
// close what is open, play, start at the garage, get in.
const std::vector<std::string> kWayBack = {"Pausa/Tela/Continuar", "Fechar", "MenuCanvas/Jogar", "TelaSpawn/Garagem",
                                           "Personagem/HUDPessoa/Entrar"};
constexpr int kMostPressesBack = 8;
constexpr int kStepsBetweenChecks = 150;

int fromEnvironment(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

class CityWalk {
 public:
  explicit CityWalk(std::uint32_t seed) : random_(seed), session_(options(seed)) {}

  // Runs script lines on the session as a player's hands would; false with the output on a
  // refusal or a failed expectation.
  bool play(const std::string& lines) {
    std::ostringstream out;
    app::ScriptRunner runner(session_, out, 60);
    if (runner.run(lines, "walk.vgs") == app::ScriptRunner::kPassed) return true;
    log_ << out.str();
    return false;
  }

  // The buttons a click could press now, by path.
  std::vector<std::string> pressable() {
    std::vector<std::string> paths;
    for (const auto& item : vg::layoutWidgets(world(), kWidth, kHeight)) {
      if (!item.takesButtonClicks() || !item.button) continue;
      if (!vg::reachOf(world(), *item.button, kWidth, kHeight).reachable()) continue;
      paths.push_back(item.object->path());
    }
    return paths;
  }

  bool driving() {
    const vg::GameObject* hud = world().findByPath("CanvasVeiculo");
    const vg::GameObject* car = world().findByPath("CarroJogador");
    const vg::GameObject* pause = world().findByPath("Pausa/Tela");
    return hud && car && hud->activeInHierarchy() && car->activeInHierarchy() && hud->getComponent<vg::Canvas>()->enabled() &&
           !(pause && pause->activeInHierarchy());
  }

  // One restless step.
  void step() {
    const int roll = random_.range(0, 100);
    if (roll < 55) {
      std::vector<std::string> buttons = pressable();
      std::erase_if(buttons, [](const std::string& p) {
        for (const auto& q : kQuitButtons)
          if (p == q) return true;
        return false;
      });
      if (!buttons.empty()) {
        const std::string& b = buttons[static_cast<std::size_t>(random_.range(0, static_cast<int>(buttons.size())))];
        said_ << "press " << b << " (of " << buttons.size() << ")\n";
        play("press " + b + "\nframes 1\n");
        return;
      }
    }
    static const char* kKeys[] = {"up", "down", "left", "right", "escape", "f", "m", "h"};
    if (roll < 80) {
      const char* key = kKeys[random_.range(0, 8)];
      const int frames = random_.range(1, 40);
      said_ << "key " << key << " for " << frames << " frames\n";
      play(std::string("key down ") + key + "\nframes " + std::to_string(frames) + "\nkey up " + key + "\nframes 1\n");
      return;
    }
    const int frames = random_.range(1, 60);
    said_ << "frames " << frames << "\n";
    play("frames " + std::to_string(frames) + "\n");
  }

  // Presses the way back until the player drives; the presses it took, or -1.
  int wayBackToDriving() {
    for (int presses = 0; presses <= kMostPressesBack; ++presses) {
      if (driving()) return presses;
      const std::vector<std::string> shown = pressable();
      std::string chosen;
      for (const auto& want : kWayBack) {
        for (const auto& p : shown)
          if (p == want || p.ends_with("/" + want)) {
            chosen = p;
            break;
          }
        if (!chosen.empty()) break;
      }
      if (!chosen.empty()) {
        said_ << "  back: press " << chosen << "\n";
        play("press " + chosen + "\nframes 2\n");
        continue;
      }
      // On foot with no way in shown: walk back to the car first.
      const vg::GameObject* walker = world().findByPath("Personagem");
      if (walker && walker->activeInHierarchy()) {
        said_ << "  back: walk to the car\n";
        if (!play("walk Personagem to CarroJogador/Saida\nframes 2\n")) return -1;
        continue;
      }
      return -1;
    }
    return driving() ? kMostPressesBack : -1;
  }

  // The layout's faults on both screens, in words.
  std::vector<std::string> layoutFaults() {
    std::vector<std::string> faults;
    for (const auto [w, h] : {std::pair{1280.0f, 720.0f}, std::pair{960.0f, 540.0f}})
      for (const auto& f : vg::layoutFaults(vg::layoutWidgets(world(), w, h), w, h)) faults.push_back(f.what());
    return faults;
  }

  // The last steps taken, for a failure's message.
  std::string history() const {
    const std::string all = said_.str();
    return all.size() > 3000 ? "…" + all.substr(all.size() - 3000) : all;
  }
  std::string log() const { return log_.str(); }
  vg::World& world() { return session_.world(); }

 private:
  static app::SessionOptions options(std::uint32_t seed) {
    app::SessionOptions o;
    o.assets = VIAGORA_SOURCE_ASSETS;
    o.seed = seed;
    return o;
  }
  vg::Random random_;
  app::Session session_;
  std::ostringstream said_, log_;
};

TEST(CityWalk, AfterAnyStepsThePlayerGetsBackToDrivingTheOwnCar) {
  const int steps = fromEnvironment("VIAGORA_WALK_STEPS", 200);
  const int seeds = fromEnvironment("VIAGORA_WALK_SEEDS", 2);
  for (int seed = 1; seed <= seeds; ++seed) {
    CityWalk walk(static_cast<std::uint32_t>(seed));
    ASSERT_TRUE(walk.play("frames 1\n")) << walk.log();
    for (int i = 1; i <= steps; ++i) {
      walk.step();
      if (i % kStepsBetweenChecks != 0 && i != steps) continue;
      for (const auto& f : walk.layoutFaults()) ADD_FAILURE() << "seed " << seed << ", step " << i << ": " << f;
      const int presses = walk.wayBackToDriving();
      ASSERT_GE(presses, 0) << "seed " << seed << ", step " << i << ": no way back to driving\n"
                            << walk.history() << walk.log();
    }
    if (std::getenv("VIAGORA_WALK_SAY")) std::cout << "seed " << seed << ", the last steps:\n" << walk.history();
  }
}

// The same restless player, from the middle of a driving lesson: on foot at the school with
// the own car parked away, or at the wheel of the school's car.
TEST(CityWalk, FromADrivingLessonThePlayerGetsBackToDrivingTheOwnCar) {
  const std::string lesson =
      "frames 1\npress MenuCanvas/Jogar\nframes 2\npress TelaSpawn/Garagem\nframes 1\npress CanvasVeiculo/Sair\n"
      "walk Personagem to 150 0 40\nframes 2\npress AutoEscola/CanvasDeseja/Entrar\npress AutoEscola/Canvas/Iniciar\n"
      "frames 2\n";
  const std::string atTheWheel = "walk Personagem to VeiculosEmprego/AutoEscola/Saida\nframes 2\n"
                                 "press VeiculosEmprego/AutoEscola/Entrada/Entrar\nframes 2\n";
  for (int seed = 1; seed <= 2; ++seed) {
    CityWalk walk(static_cast<std::uint32_t>(seed));
    ASSERT_TRUE(walk.play(lesson + (seed == 2 ? atTheWheel : ""))) << walk.log();
    ASSERT_TRUE(walk.world().findByPath("AulaAutoEscola")->activeInHierarchy());
    ASSERT_FALSE(walk.driving());
    for (int i = 1; i <= kStepsBetweenChecks; ++i) walk.step();
    for (const auto& f : walk.layoutFaults()) ADD_FAILURE() << "seed " << seed << ": " << f;
    ASSERT_GE(walk.wayBackToDriving(), 0) << "seed " << seed << ": no way back to driving\n"
                                          << walk.history() << walk.log();
  }
}

}  // namespace
