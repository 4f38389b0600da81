// The layout rules on a small canvas of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"
#include "game/platform/Store.h"
#include "game/platform/ui/LayoutCheck.h"

namespace {

class LayoutCheck : public ::testing::Test {
 protected:
  vg::ClassRegistry registry;
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services{store, log};
  vg::World world{services, registry};
};

// The checker itself, on a small canvas: two buttons that overlap, two labels over each
// other, a button poking out of the screen, and a button under an opaque panel (hidden,
// so not told) and two texts over each other.
TEST_F(LayoutCheck, NamesTheTwoWidgetsThatCollide) {
  auto& canvas = world.createObject("Tela");
  canvas.addComponent<vg::Canvas>();
  auto widget = [&](const char* name, vg::Vec2 at, vg::Vec2 size, const char* label, vg::GameObject* parent) {
    auto& o = world.createObject(name, parent ? parent : &canvas);
    auto& rt = o.addComponent<vg::RectTransform>();
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    if (label) {
      o.addComponent<vg::Image>();
      o.addComponent<vg::Button>();
      auto& t = world.createObject("Rotulo", &o).addComponent<vg::Text>();
      t.text = label;
      t.fontSize = 20;
    }
    return &o;
  };
  widget("A", {0, 0}, {200, 40}, "UM", nullptr);
  widget("B", {150, 10}, {200, 40}, "DOIS", nullptr);
  widget("Longe", {0, -200}, {400, 40}, "TRES", nullptr);  // apart from the others
  widget("Fora", {600, 300}, {200, 40}, "QUATRO", nullptr);
  auto& panel = world.createObject("Painel");
  panel.addComponent<vg::Canvas>().sortingOrder = 1;
  widget("Fundo", {-300, 200}, {300, 200}, nullptr, &panel)->addComponent<vg::Image>().color = {0, 0, 0, 0.9f};
  widget("Escondido", {-300, 200}, {100, 40}, nullptr, &canvas)->addComponent<vg::Button>();
  // Two texts that are no buttons, one over the other.
  for (const char* name : {"Titulo", "Relogio"}) {
    auto& t = widget(name, {0, 300}, {400, 40}, nullptr, nullptr)->addComponent<vg::Text>();
    t.text = "08:00";
    t.fontSize = 30;
  }
  std::vector<std::string> said;
  for (const auto& f : vg::layoutFaults(vg::layoutWidgets(world, 1280, 720), 1280, 720)) said.push_back(f.what());
  EXPECT_EQ(said, (std::vector<std::string>{
                      "Tela/Fora is not wholly on the screen",
                      "Tela/B lies over Tela/A: both take clicks there",
                      "the text of Tela/Relogio is drawn over the text of Tela/Titulo",
                  }))
      << ::testing::PrintToString(said);
}

}  // namespace
