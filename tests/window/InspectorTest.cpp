// The inspector draws every object of the default city, with every field of every component,
// through an ImGui frame without a screen.
#include "app/window/Inspector.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "app/session/Session.h"
#include "app/window/StoreAndLogPanels.h"
#include "game/platform/GameObject.h"
#include "tests/support/CitySession.h"

namespace {

// Gives each test an ImGui context of its own with no window or renderer behind it. Frames are
// built and then dropped, so what is tested is that drawing runs through without tripping ImGui's
// checks.
class InspectorTest : public ::testing::Test {
 protected:
  InspectorTest() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // No platform backend is there to fill in the size, so it is set by hand before the first
    // frame.
    io.DisplaySize = ImVec2(1280, 720);
    // A null name keeps ImGui from reading or writing its settings file, so no run affects
    // another.
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Called for its side effect of building the atlas; the pixels belong to ImGui and are not
    // used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);  // the font atlas a frame needs
  }
  // The context goes before the members do, so the inspector's own destruction must not call
  // ImGui.
  ~InspectorTest() override { ImGui::DestroyContext(); }

  // NewFrame and Render have to come in pairs, so each call here is one complete frame.
  void frame(vg::World& world, bool& open) {
    ImGui::NewFrame();
    inspector.draw(world, store, log, &open);
    ImGui::Render();
  }
  app::Inspector inspector;
  vg::KeyValueStore store;
  vg::Log log;
};

TEST_F(InspectorTest, EveryObjectOfTheCityCanBeInspected) {
  app::Session session(cityOptions());
  session.start();
  session.frame(1.0f / 60.0f);
  bool open = true;
  std::size_t inspected = 0;
  // The world's own list is being walked, so drawing must not create or destroy objects.
  for (const auto& o : session.world().objects()) {
    inspector.select(o.get());
    frame(session.world(), open);
    ++inspected;
  }
  EXPECT_EQ(inspected, session.world().objects().size());
  EXPECT_TRUE(open);
}

TEST_F(InspectorTest, ADestroyedSelectionIsLetGo) {
  app::SessionOptions options;
  options.assets = VIAGORA_SOURCE_ASSETS;
  app::Session session(options);
  session.start();
  vg::GameObject& doomed = session.world().createObject("Passageiro");
  inspector.select(&doomed);
  session.world().destroy(doomed);
  // The selection is checked only after a frame has followed the destroy call.
  session.frame(1.0f / 60.0f);
  EXPECT_EQ(inspector.selected(), nullptr);
  bool open = true;
  // Drawing once more shows that the inspector copes with having no selection.
  frame(session.world(), open);
}

}  // namespace

namespace {

// ImGui checks its own stacks (a table or child begun and not ended aborts): both pages are
// drawn empty and full, filtered to nothing and not.
TEST_F(InspectorTest, TheStoreAndLogPagesDrawEmptyFullAndFiltered) {
  vg::KeyValueStore filled;
  vg::Log lines;
  for (int i = 0; i < 500; ++i) {
    filled.setInt("Carro" + std::to_string(i), i);
    lines.warning("Multado " + std::to_string(i));
  }
  filled.setString("Nome", "VOCÊ");
  filled.setFloat("CombustivelCarro", 47.6f);
  // Four passes: empty and full, each with no filter and with a text that matches no key or line.
  for (const bool full : {false, true})
    for (const char* text : {"", "nada disso"}) {
      std::string keyFilter = text;
      app::LogFilter logFilter;
      logFilter.text = text;
      ImGui::NewFrame();
      ImGui::Begin("pages");
      app::drawStorePanel(full ? filled : store, keyFilter);
      app::drawLogPanel(full ? lines : log, logFilter);
      ImGui::End();
      ImGui::Render();
    }
}

// Uses no fixture and so no ImGui context: the filtering has to work apart from the drawing.
TEST(InspectorPages, TheLogFiltersByLevelAndTextAndTheStoreByKey) {
  vg::Log log;
  log.info("Speed: 80");
  log.warning("Multado");
  log.error("the save could not be written");
  log.info("Speed: 95");
  app::LogFilter all;
  // The results are positions in the log, in the order written, not copies of the lines.
  EXPECT_EQ(app::shownLogLines(log, all), (std::vector<std::size_t>{0, 1, 2, 3}));
  app::LogFilter speed;
  speed.text = "Speed";
  EXPECT_EQ(app::shownLogLines(log, speed), (std::vector<std::size_t>{0, 3}));
  app::LogFilter problems;
  problems.info = false;
  EXPECT_EQ(app::shownLogLines(log, problems), (std::vector<std::size_t>{1, 2}));

  vg::KeyValueStore store;
  // Stored out of order on purpose: the keys are expected back sorted by name, floats and integers
  // together.
  store.setFloat("Carro3", 1);
  store.setFloat("CombustivelCarro", 40);
  store.setInt("Carro1", 1);
  EXPECT_EQ(app::shownStoreKeys(store, ""), (std::vector<std::string>{"Carro1", "Carro3", "CombustivelCarro"}));
  // CombustivelCarro is kept because the filter matches anywhere in a key, not just at its start.
  EXPECT_EQ(app::shownStoreKeys(store, "Carro"), (std::vector<std::string>{"Carro1", "Carro3", "CombustivelCarro"}));
  EXPECT_EQ(app::shownStoreKeys(store, "Combustivel"), (std::vector<std::string>{"CombustivelCarro"}));
}

}  // namespace
