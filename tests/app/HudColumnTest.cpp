// The HUD's right-hand column in the default city: which of its buttons show in each state a
// player reaches, and a spot of its own for each on both test screens, the trunk's buttons
// too (laid out in free play, though nothing shows them yet).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session/Session.h"
#include "game/platform/GameObject.h"
#include "game/platform/ui/LayoutCheck.h"
#include "tests/support/CityStates.h"
#include "tests/support/ReachedState.h"

namespace {

using citystates::kDriving;

const std::vector<std::string> kColumn = {
    "HUDRoleta/AbrirRoleta",      "CanvasVeiculo/Sair",         "CanvasVeiculo/AjustesLado/Esquerda",
    "CanvasVeiculo/AjustesLado/Direita", "HUDReservado/Cam",    "HUDReservado/StartStop",
    "HUDReservado/Engate",        "HUDReservado/AbrePortaMalas", "HUDReservado/FechaPortaMalas"};
const std::vector<std::string> kTrunk = {"HUDReservado/AbrePortaMalas", "HUDReservado/FechaPortaMalas"};

const std::string kPatrol = citystates::kOnFoot + "move Personagem -200 0 -316\nframes 2\n"
                                                  "press PostosDeTrabalho/Viatura/CanvasDeseja/Entrar\nframes 1\n"
                                                  "move Personagem -180 0 -326\nframes 2\n"
                                                  "press VeiculosEmprego/Viatura/Entrada/Entrar\nframes 1\nwait 4.1\n";

struct ColumnState {
  std::string name, script;
  std::vector<std::string> shown;  // of kColumn, in its order
};

const ColumnState kStates[] = {
    {"driving, standing", kDriving,
     {"HUDRoleta/AbrirRoleta", "CanvasVeiculo/Sair", "CanvasVeiculo/AjustesLado/Esquerda",
      "CanvasVeiculo/AjustesLado/Direita", "HUDReservado/Cam", "HUDReservado/StartStop"}},
    {"driving, moving", kDriving + "drive CarroJogador throttle 1\nwait 1\n",
     {"HUDRoleta/AbrirRoleta", "HUDReservado/Cam", "HUDReservado/StartStop"}},
    {"towing the trailer", citystates::kTowing,
     {"HUDRoleta/AbrirRoleta", "CanvasVeiculo/Sair", "CanvasVeiculo/AjustesLado/Esquerda",
      "CanvasVeiculo/AjustesLado/Direita", "HUDReservado/Cam", "HUDReservado/StartStop", "HUDReservado/Engate"}},
    // The exit button's face goes, and with it the side buttons that move it; the wheel's
    // button goes with the rest of the HUD.
    {"driving, the HUD hidden", kDriving + "press HUDReservado/OcultaHud\nframes 1\n", {}},
    {"on foot", citystates::kOnFoot, {"HUDRoleta/AbrirRoleta"}},
    {"on patrol", kPatrol, {"HUDRoleta/AbrirRoleta", "HUDReservado/Cam", "HUDReservado/StartStop"}},
    {"in a driving lesson", citystates::kLessonDriving,
     {"HUDRoleta/AbrirRoleta", "HUDReservado/Cam", "HUDReservado/StartStop"}},
};

bool related(const vg::GameObject& a, const vg::GameObject& b) {
  for (const vg::GameObject* o = &a; o; o = o->parent())
    if (o == &b) return true;
  for (const vg::GameObject* o = &b; o; o = o->parent())
    if (o == &a) return true;
  return false;
}

// The members of kColumn shown on this screen, in its order.
std::vector<const vg::WidgetItem*> shownOfColumn(const std::vector<vg::WidgetItem>& items) {
  const std::vector<vg::ShownWidget> shown = vg::shownWidgets(items);
  std::vector<const vg::WidgetItem*> out;
  for (const std::string& member : kColumn)
    for (const vg::ShownWidget& w : shown)
      if (w.item->object->path() == member) out.push_back(w.item);
  return out;
}

TEST(HudColumn, ShowsWhatEachStateHasAndGivesEveryButtonItsOwnSpot) {
  for (const ColumnState& state : kStates) {
    app::Session session(citystates::sourceAssets());
    ASSERT_TRUE(citystates::reached(session, state.script)) << state.name;
    std::vector<std::string> shown;
    const std::vector<vg::WidgetItem> items = vg::layoutWidgets(session.world(), 1280, 720);
    for (const vg::WidgetItem* w : shownOfColumn(items))
      shown.push_back(w->object->path());
    EXPECT_EQ(shown, state.shown) << state.name;

    // The trunk's buttons where the HUD would show them.
    for (const std::string& t : kTrunk) session.world().findByPath(t)->setActive(true);
    for (const citystates::Size size : citystates::kSizes) {
      const std::vector<vg::WidgetItem> laid = vg::layoutWidgets(session.world(), size.width, size.height);
      const std::vector<const vg::WidgetItem*> placed = shownOfColumn(laid);
      for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(vg::rectInside(placed[i]->rect, {0, 0, size.width, size.height}))
            << state.name << " at " << size.width << ": " << placed[i]->object->path() << " leaves the screen";
        // Nor over anything else shown, the minimap and the driving buttons below included.
        for (const vg::ShownWidget& other : vg::shownWidgets(laid))
          if (other.item != placed[i] && !related(*other.item->object, *placed[i]->object) &&
              (other.input || other.item->image))
            EXPECT_FALSE(vg::rectsOverlap(placed[i]->rect, other.item->rect))
                << state.name << " at " << size.width << ": " << placed[i]->object->path() << " and "
                << other.item->object->path() << " share a spot";
      }
    }
  }
}

}  // namespace
