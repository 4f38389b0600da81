// The HUD's minimap in the default city: on every screen a player reaches, at a desktop's and
// a phone's size, where it is shown it covers no other widget (a button, a text, an image),
// and it is shown while driving and on foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/headless/ScriptRunner.h"
#include "app/session/Session.h"
#include "game/platform/GameObject.h"
#include "game/platform/ui/LayoutCheck.h"
#include "game/ui/Minimapa.h"
#include "tests/support/CityStates.h"
#include "tests/support/ReachedState.h"
#include "tests/support/ScreenLayout.h"
#include "tests/ui/CityScript.h"

namespace {

using citystates::State;

constexpr const char* kMinimap = "HUDReservado/Minimapa";

bool inside(const vg::GameObject* o, const vg::GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// The player's screens, and those of two jobs as signed up for and driven: the jobs move the
// HUD's buttons at sign-up, and put the minimap away, so these hold it to its place should it
// ever stay.
std::vector<State> screens() {
  std::vector<State> states = citystates::cityStates();
  const std::string truck = citystates::kOnFoot + "walk Personagem to -76 0 120\nframes 2\n"
                            "press PostosDeTrabalho/Caminhao/CanvasDeseja/Entrar\nframes 1\nwait 4.1\n";
  states.push_back({"truck job, signed up", truck});
  states.push_back({"truck job, driving", truck + "walk Personagem to -90 0 116\nframes 2\n"
                                                  "press VeiculosEmprego/Caminhao/Entrada/Entrar\nframes 1\n"
                                                  "press Empregos/Caminhao/Fretes/PortoLogs\nframes 1\n"});
  states.push_back({"patrol job, driving", citystates::kOnFoot + "move Personagem -200 0 -316\nframes 2\n"
                                           "press PostosDeTrabalho/Viatura/CanvasDeseja/Entrar\nframes 1\n"
                                           "move Personagem -180 0 -326\nframes 2\n"
                                           "press VeiculosEmprego/Viatura/Entrada/Entrar\nframes 1\nwait 4.1\n"});
  return states;
}

class MinimapaOnTheCityScreens : public ::testing::TestWithParam<State> {};

TEST_P(MinimapaOnTheCityScreens, CoversNothingWhereItIsShown) {
  app::Session session(citystates::sourceAssets());
  ASSERT_TRUE(citystates::reached(session, GetParam().script)) << GetParam().name;
  const vg::GameObject* minimap = session.world().findByPath(kMinimap);
  if (!minimap) return;  // the main menu: no HUD yet
  for (const citystates::Size size : citystates::kSizes) {
    const std::vector<vg::WidgetItem> items = vg::layoutWidgets(session.world(), size.width, size.height);
    const std::vector<vg::ShownWidget> shown = vg::shownWidgets(items);
    const auto self = std::find_if(shown.begin(), shown.end(), [&](const vg::ShownWidget& s) { return s.item->object == minimap; });
    if (self == shown.end()) continue;
    for (const vg::ShownWidget& other : shown)
      if (!inside(other.item->object, minimap) && vg::rectsOverlap(self->item->rect, other.item->rect))
        ADD_FAILURE() << GetParam().name << " at " << size.width << "x" << size.height << ": the minimap covers "
                      << other.item->object->path() << " (" << other.item->rect.left << ", " << other.item->rect.top << ", "
                      << other.item->rect.right << ", " << other.item->rect.bottom << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(City, MinimapaOnTheCityScreens, ::testing::ValuesIn(screens()),
                         citystates::testName);

TEST(MinimapaInTheCity, ShownWhileDrivingAndOnFootFollowingThePlayer) {
  for (const auto& [script, followed] : {std::pair{citystates::kDriving, "CarroJogador"}, {citystates::kOnFoot, "Personagem"}}) {
    app::Session session(citystates::sourceAssets());
    ASSERT_TRUE(citystates::reached(session, script)) << followed;
    const vg::GameObject* minimap = session.world().findByPath(kMinimap);
    ASSERT_NE(minimap, nullptr);
    const auto look = minimap->getComponent<game::Minimapa>()->minimapLook();
    ASSERT_TRUE(look.has_value()) << followed;
    EXPECT_EQ(look->target, session.world().findByPath(followed));
    const std::vector<vg::WidgetItem> items = vg::layoutWidgets(session.world(), 1280, 720);
    const std::vector<vg::ShownWidget> shown = vg::shownWidgets(items);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const vg::ShownWidget& s) { return s.item->object == minimap; }))
        << followed;
  }
}

}  // namespace

// A player's click reaches the minimap only where the GPS button could be pressed, and there
// it opens the full map; elsewhere a script's press is refused as a click would find nothing.
TEST(MinimapaInTheCity, AClickOpensTheMapOnlyWhereTheGpsButtonCouldBePressed) {
  const std::string press = "press HUDReservado/Minimapa/Abrir\nframes 1\nexpect active CanvasGPS\n";
  const CityRun driving = runInCity(kDriving + press + "press CanvasGPS/Fechar\nframes 1\nexpect active CanvasVeiculo\n");
  EXPECT_EQ(driving.code, app::ScriptRunner::kPassed) << driving.out;
  const std::pair<const char*, std::string> refused[] = {
      {"on foot", "press CanvasVeiculo/Sair\nframes 2\n"},
      {"the HUD hidden", "press HUDReservado/OcultaHud\nframes 1\n"},
      {"paused", "key tap escape\nframes 1\n"},
  };
  for (const auto& [what, before] : refused) {
    const CityRun run = runInCity(kDriving + before + press);
    EXPECT_EQ(run.code, app::ScriptRunner::kExpectationFailed) << what << "\n" << run.out;
    EXPECT_NE(run.out.find("\"HUDReservado/Minimapa/Abrir\" cannot be pressed"), std::string::npos) << what << "\n" << run.out;
  }
}
