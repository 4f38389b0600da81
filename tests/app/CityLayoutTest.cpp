// Rules of the default city's screens that a scene file can break without any load error.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/ScriptRunner.h"
#include "app/session/Session.h"
#include "game/places/HubPlaces.h"
#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/ui/LayoutCheck.h"
#include "game/platform/ui/Widgets.h"
#include "tests/support/CitySession.h"

namespace {

// A widget without a RectTransform fills its parent. Inside a panel that is a way to draw
// the panel's face; right under a canvas it covers the whole screen and everything drawn
// below it, which is never what a scene means without saying so with a stretched rectangle.
TEST(CityLayout, NoWidgetFillsAWholeScreenUnasked) {
  app::Session session(cityOptions());
  session.start();
  std::vector<std::string> unplaced;
  for (const auto& o : session.world().objects())
    if ((o->getComponent<vg::Image>() || o->getComponent<vg::Button>()) && !o->getComponent<vg::RectTransform>() &&
        o->parent() && o->parent()->getComponent<vg::Canvas>())
      unplaced.push_back(o->path());
  EXPECT_EQ(unplaced, std::vector<std::string>{});
}

// Every canvas state a player reaches in the city, laid out on a desktop screen and on a
// narrow phone-like one: no two widgets that take clicks overlap, no text is drawn over
// another and nothing shown leaves the screen. A fault names the two widgets.
namespace layout {

struct State {
  std::string name;
  std::string script;
};

const std::string kStartScreen = "frames 1\npress MenuCanvas/Jogar\nframes 2\n";
const std::string kDriving = kStartScreen + "press TelaSpawn/Garagem\nframes 1\n";
const std::string kOnFoot = kDriving + "press CanvasVeiculo/Sair\nframes 2\n";

std::vector<State> cityStates() {
  std::vector<State> states = {
      {"main menu", "frames 1\n"},
      {"start screen", kStartScreen},
      {"driving, standing", kDriving},
      {"driving, moving", kDriving + "drive CarroJogador throttle 1\nwait 1\n"},
      {"driving, exit button on the left", kDriving + "press CanvasVeiculo/AjustesLado/Esquerda\nframes 1\n"},
      {"garage", kDriving + "press HUDGaragem/AbrirGaragem\nframes 1\n"},
      {"garage, short of money", "store set Dinheiro float -500\n" + kDriving +
                                     "press HUDGaragem/AbrirGaragem\nframes 1\npress TelaGaragem/Proximo\nframes 1\n"
                                     "press TelaGaragem/Proximo\nframes 1\npress TelaGaragem/Proximo\nframes 1\n"
                                     "press TelaGaragem/Vitrine/Carro4/Comprar\nframes 1\n"},
      {"dealership", kDriving + "press HUDConcessionaria/AbrirConcessionaria\nframes 1\n"},
      {"GPS view", kDriving + "press CanvasVeiculo/GPS\nframes 1\n"},
      {"GPS view with a route", kDriving + "press CanvasVeiculo/GPS\nframes 1\npress CanvasGPS/GPSMenu/IrConcessionaria\nframes 2\n"},
      {"fuel station", kDriving + "drive CarroJogador to Postos/PostoCentro\nframes 1\n"
                                  "press Postos/PostoCentro/Canvas/Abastecer\nframes 3\n"},
      {"fuel station, exit button on the left", kDriving + "press CanvasVeiculo/AjustesLado/Esquerda\n"
                                                           "drive CarroJogador to Postos/PostoCentro\nframes 1\n"},
      {"paused", kDriving + "key tap escape\nframes 1\n"},
      {"paused, the keys shown", kDriving + "key tap escape\nframes 1\npress Pausa/Tela/Controles\nframes 1\n"},
      {"paused, the graphics settings shown", kDriving + "key tap escape\nframes 1\npress Pausa/Tela/BotaoGraficos\nframes 1\n"},
      {"paused, the keys page shown", kDriving + "key tap escape\nframes 1\npress Pausa/Tela/BotaoTeclas\nframes 1\npress Pausa/Tela/MudarTeclas/MudarFarol\nframes 1\nkey tap h\nframes 1\n"},
      {"paused in a place", kOnFoot + "call HubPersonagem Personagem_Funcoes.AbreBanco\nframes 1\nkey tap escape\nframes 1\n"},
      {"empty tank", "store set CombustivelCarro float 0.1\n" + kDriving},
      {"speeding fine", kDriving + "call Radares/Aviso GameObject.SetActive true\nframes 1\n"},
      {"on foot", kOnFoot},
      {"on foot at a door", kOnFoot + "walk Personagem to -28 0 28\nframes 2\n"},
  };
  // Each place open, as its enter button opens it.
  for (const auto& place : game::hub::kPlaces)
    states.push_back({std::string("place open: ") + place.opener,
                      kOnFoot + "call HubPersonagem Personagem_Funcoes." + place.opener + "\nframes 1\n"});
  return states;
}

struct Size {
  float width, height;
};
constexpr Size kSizes[] = {{1280, 720}, {960, 540}};

class CityScreens : public ::testing::TestWithParam<State> {};

TEST_P(CityScreens, KeepTheirWidgetsApartAndOnScreen) {
  const State& state = GetParam();
  app::SessionOptions options;
  options.assets = VIAGORA_SOURCE_ASSETS;
  app::Session session(options);
  std::ostringstream out;
  app::ScriptRunner runner(session, out, 60);
  ASSERT_EQ(runner.run(state.script, "state.vgs"), app::ScriptRunner::kPassed)
      << state.name << " could not be reached:\n" << out.str();
  for (const Size size : kSizes)
    for (const auto& f : vg::layoutFaults(vg::layoutWidgets(session.world(), size.width, size.height), size.width, size.height))
      ADD_FAILURE() << state.name << " at " << size.width << "x" << size.height << ": " << f.what();
}

std::string testName(const ::testing::TestParamInfo<State>& info) {
  std::string name;
  for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(City, CityScreens, ::testing::ValuesIn(cityStates()), testName);

}  // namespace layout

}  // namespace
