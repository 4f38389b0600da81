// The player hub: what each place opener hides and shows, the close controls that undo
// them, the shared barber canvas, the driving-school start and its traffic clearing, the
// buttons the hub binds and leaves alone, and the scene's blue copy.
#include <string>
#include <vector>

#include "game/places/InstantiateCena.h"
#include "game/platform/World.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "tests/places/HubFixture.h"

namespace {

using hubtest::HubFixture;

struct Opening {
  const char* place;
  const char* enter;   // the prompt's enter button
  const char* close;   // the hub's operation that the place's close control runs
  // The order is a rule the test relies on: index 0 is the prompt canvas, which the close leaves
  // hidden, and index 1 is the icon, which the close brings back.
  std::vector<const char*> hidden;  // by the opener, besides the on-foot HUD
  std::vector<const char*> shown;
  // True for the dealership, the clothes shops and the barbers. The barbers' rows list no camera
  // of their own among the shown objects, yet the on-foot camera still goes off.
  bool ownView;  // the on-foot camera goes
};

// The second bar has no row, because its enter button has no listener and pressing it would open
// nothing; it has its own test. Places that share a close, such as the two clothes shops, name the
// same operation in both rows.
const std::vector<Opening>& openings() {
  static const std::vector<Opening> o = {
      {"bank", "Bank/Prompt/Enter", "FechaBanco", {"Bank/Prompt", "Bank/Icon"}, {"Bank/Canvas"}, false},
      {"driving school", "School/Prompt/Enter", "FechaAutoEscola", {"School/Prompt", "School/Icon"}, {"School/Menu"}, false},
      {"dealership", "Dealer/Prompt/Enter", "FechaConcessionaria", {"Dealer/Prompt", "Dealer/Icon"},
       {"Dealer/Canvas", "Dealer/Showroom", "Cameras/Dealer"}, true},
      {"clothes shop", "Clothes1/Prompt/Enter", "FechaRoupas", {"Clothes1/Prompt", "Clothes1/Icon"},
       {"Clothes/Canvas", "Cameras/Clothes"}, true},
      {"second clothes shop", "Clothes2/Prompt/Enter", "FechaRoupas", {"Clothes2/Prompt", "Clothes2/Icon"},
       {"Clothes/Canvas", "Cameras/Clothes"}, true},
      {"barber", "Barber1/Prompt/Enter", "FechaBarbearia", {"Barber1/Prompt", "Barber1/Icon"},
       {"Barber1/Chair", "Barber/Canvas"}, true},
      {"second barber", "Barber2/Prompt/Enter", "FechaBarbearia", {"Barber2/Prompt", "Barber2/Icon"},
       {"Barber2/Chair", "Barber/Canvas"}, true},
      {"market", "Market/Prompt/Enter", "FechaMercado", {"Market/Prompt", "Market/Icon"}, {"Market/Canvas"}, false},
      {"pastry shop", "Pastry/Prompt/Enter", "FechaPastelaria", {"Pastry/Prompt", "Pastry/Icon"}, {"Pastry/Canvas"}, false},
      {"popcorn stand", "Popcorn/Prompt/Enter", "FechaPipoca", {"Popcorn/Prompt", "Popcorn/Icon"}, {"Popcorn/Canvas"}, false},
      {"bar", "Bar/Prompt/Enter", "FechaBar", {"Bar/Prompt", "Bar/Icon"}, {"Bar/Canvas"}, false},
  };
  return o;
}

class HubTest : public HubFixture {};

// The rows run one after another in a single loaded scene, so each must leave it as it found it. A
// close that failed to restore the HUD or the camera would also upset the rows after it.
TEST_F(HubTest, EachOpenerShowsItsPlaceAndEachCloseUndoesIt) {
  start();
  for (const Opening& o : openings()) {
    SCOPED_TRACE(o.place);
    ASSERT_TRUE(press(o.enter));
    for (const char* p : o.hidden) EXPECT_FALSE(active(p)) << p;
    for (const char* p : o.shown) EXPECT_TRUE(active(p)) << p;
    EXPECT_FALSE(active("Hud/OnFoot"));
    // For the bank ownView is false, so the camera must still be on; for the dealership it is
    // true, so the camera must be off.
    EXPECT_EQ(active("Cameras/OnFoot"), !o.ownView);

    // The fixture's scene holds no close buttons, so the operation is run by its name.
    call(o.close);
    EXPECT_TRUE(active("Hud/OnFoot"));
    EXPECT_TRUE(active("Cameras/OnFoot"));
    EXPECT_TRUE(active(o.hidden[1])) << "the icon, and with it the prompt";
    for (const char* p : o.shown) EXPECT_FALSE(active(p)) << p;
    // The prompt canvas itself comes back through the prompt, not through the close.
    at(o.hidden[0]).setActive(true);
  }
}

TEST_F(HubTest, TheDrivingSchoolsPromptStopsWhileItsMenuIsOpen) {
  start();
  // The reference stays good through the whole test, since the scene is not loaded again. What is
  // checked is the component's own switch, not whether its object is active.
  auto& door = get<game::OffCanvasPERSON>("School/Door");
  ASSERT_TRUE(press("School/Prompt/Enter"));
  EXPECT_FALSE(door.enabled());
  call("FechaAutoEscola");
  EXPECT_TRUE(door.enabled());
}

TEST_F(HubTest, TheSecondBarOpensOnlyThroughTheScenesBinding) {
  start();
  // Asserting the press shows that the button did take it, so the closed canvas below is due to
  // the missing listener and not to a button that could not be pressed.
  ASSERT_TRUE(press("Bar2/Prompt/Enter"));
  EXPECT_FALSE(active("Bar2/Canvas"));
  EXPECT_TRUE(active("Hud/OnFoot"));
  call("AbreBar2");
  EXPECT_TRUE(active("Bar2/Canvas"));
  EXPECT_FALSE(active("Bar2/Prompt"));
  EXPECT_FALSE(active("Bar2/Icon"));
  EXPECT_FALSE(active("Hud/OnFoot"));
}

// Both barbers write to one caption and one picture. Opening the first, the second and then the
// first again shows that each opening writes them anew; with two openings, a text set once for the
// first barber and never again could go unnoticed.
TEST_F(HubTest, TheBarberCanvasFollowsTheBarberOpenedLast) {
  start();
  auto& caption = get<vg::Text>("Barber/Caption");
  auto& picture = get<vg::Image>("Barber/Broke");
  ASSERT_TRUE(press("Barber1/Prompt/Enter"));
  EXPECT_EQ(caption.text, "BARBEARIA DO PEVRIM");
  EXPECT_EQ(picture.sprite, "pevrim");
  call("FechaBarbearia");
  ASSERT_TRUE(press("Barber2/Prompt/Enter"));
  EXPECT_EQ(caption.text, "BARBEARIA TREVALO");
  EXPECT_EQ(picture.sprite, "trevalo");
  EXPECT_TRUE(active("Barber2/Chair"));
  EXPECT_FALSE(active("Barber1/Chair"));
  call("FechaBarbearia");
  // The first opening hid this canvas and the close does not bring it back. The enter button lies
  // under it, so it has to be shown before the next press.
  at("Barber1/Prompt").setActive(true);  // as the prompt shows it again
  ASSERT_TRUE(press("Barber1/Prompt/Enter"));
  EXPECT_EQ(caption.text, "BARBEARIA DO PEVRIM");
  EXPECT_EQ(picture.sprite, "pevrim");
}

class LessonTest : public HubTest {
 protected:
  // Goes through the buttons as a player would: the first press opens the menu and hides the
  // on-foot HUD, the second starts the lesson. A failed assertion leaves this helper but not the
  // test that called it.
  void startLesson() {
    start();
    ASSERT_TRUE(press("School/Prompt/Enter"));
    ASSERT_TRUE(press("School/Menu/Start"));
  }
  // Every step of the start but the traffic's, which depends on the manager.
  void expectLessonStarted() {
    for (const char* gone : {"Dealer/Icon", "Barber1/Icon", "Icons/Fuel1", "Icons/Fuel2", "Icons/Fuel3", "Icons/Clothes",
                             "School/Barrier", "Icons/Other", "Hud/Gps", "Hud/Fuel", "Hud/Hunger", "Hud/Money", "Hud/Pause",
                             "Hud/Minimap", "Hud/HideHud", "Hud/InOut", "Hud/Windows", "Hud/Climate", "Lights", "Car",
                             "Trailer/Body", "School/Menu"})
      EXPECT_FALSE(active(gone)) << gone;
    // These three are off just before the start: the lesson and the collider begin inactive in the
    // scene, and opening the menu hid the on-foot HUD.
    for (const char* come : {"School/Lesson", "Hud/OnFoot", "Trailer/Collider"}) EXPECT_TRUE(active(come)) << come;
    // The scene sets FirstPerson, so this value can come only from a change made while the test
    // runs.
    EXPECT_EQ(get<vg::VehicleCamera>("Cameras/Driving").mode, "ThirdPerson");
    // The trailer is left behind: the hitch holds the empty anchor.
    EXPECT_EQ(get<vg::TrailerCoupling>("Car/Hitch").connectedBody.get(), &at("Trailer/Anchor"));
    // Here the image component is switched off, so the check reads its enabled flag and not the
    // object's active state.
    for (const char* image : {"Hud/TrunkOpen", "Hud/TrunkClose", "Hud/Music"})
      EXPECT_FALSE(get<vg::Image>(image).enabled()) << image;
    // Both controls begin at y -240 in the fixture. They end at -164, a change of 76, with x as it
    // was.
    EXPECT_EQ(get<vg::RectTransform>("Hud/Cam").anchoredPosition, (vg::Vec2{-59, -164}));
    EXPECT_EQ(get<vg::RectTransform>("Hud/StartStop").anchoredPosition, (vg::Vec2{-161, -164}));
  }
};

TEST_F(LessonTest, TheStartClearsTheTrafficAndStripsTheCityDown) {
  startLesson();
  EXPECT_EQ(traffic().clearCount, 1);
  // The centre is the position that the fixture gives the School root.
  EXPECT_EQ(traffic().lastCleared, (vg::Vec3{100, 0, 0}));
  // The fixture sets no distanceToRemove, so this rests on the hub's own default: 300 is twice
  // 150.
  EXPECT_FLOAT_EQ(traffic().lastClearedRadius, 300);
  EXPECT_FALSE(traffic().enabled());
  expectLessonStarted();
}

TEST_F(LessonTest, WithTheTrafficOffTheClearingIsSkippedAndTheRestRuns) {
  start();
  // The manager has to be switched off between loading and the first press, which is why this test
  // repeats the steps and does not use startLesson.
  traffic().setEnabled(false);
  ASSERT_TRUE(press("School/Prompt/Enter"));
  ASSERT_TRUE(press("School/Menu/Start"));
  // A count of zero shows that the clearing was not even asked for, and the next line that the
  // start did not switch the manager back on.
  EXPECT_EQ(traffic().clearCount, 0);
  EXPECT_FALSE(traffic().enabled());
  expectLessonStarted();
}

TEST_F(LessonTest, TheClearedRadiusIsTwiceTheDistanceToRemove) {
  start("        distanceToRemove: 40\n");
  // The operation is spelled without the final a; IniciaAutoEscola is the field that holds the
  // start button. It runs here without the menu having been opened, as only the radius matters: 2
  // x 40 = 80.
  call("IniciaAutoEscol");
  EXPECT_FLOAT_EQ(traffic().lastClearedRadius, 80);
}

TEST_F(HubTest, TheFoodAndJobButtonsAreBoundAndTheSecondBarsEnterIsNot) {
  start();
  // Exactly one listener is expected: none would leave a button dead, and two would sell the item
  // twice for one press.
  for (const auto& b : game::food::kButtons)
    EXPECT_EQ(get<vg::Button>(std::string("Food/") + b.field).onClick.listenerCount(), 1u) << b.field;
  EXPECT_EQ(get<vg::Button>("Bar2/Prompt/Enter").onClick.listenerCount(), 0u);
  EXPECT_EQ(get<vg::Button>("Bank/Prompt/Enter").onClick.listenerCount(), 1u);
  // Every item on sale has its operation for the scene to bind.
  for (const char* item : game::food::kItems) EXPECT_NE(hub().classInfo().findOperation(item), nullptr) << item;
}

// The template sits under an inactive parent and away from the origin, so the copy's place, size
// and colour can each be told from the template's own.
TEST_F(HubTest, TheSceneGetsABlueCopyTwiceTheTemplatesSize) {
  start("",
        "  - name: Assets\n    active: false\n    children:\n"
        "      - {name: Paint, components: [{type: Material, color: [1, 0, 0, 1]}]}\n"
        "      - {name: Statue, position: [5, 0, 5], components: [{type: Renderer, material: Assets/Paint}]}\n"
        "  - name: Copier\n    components: [{type: InstantiateCena, objetoPrefab: Assets/Statue}]\n");
  // The template is a child of Assets and so is not among the roots, which leaves the copy as the
  // match. Searching for part of the name allows for a copy whose name carries something extra.
  vg::GameObject* copy = nullptr;
  for (vg::GameObject* root : world.roots())
    if (root->name().find("Statue") != std::string::npos) copy = root;
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), (vg::Vec3{0, 0, 0}));
  EXPECT_EQ(copy->transform().localScale(), (vg::Vec3{2, 2, 2}));
  const vg::Material* paint = copy->getComponent<vg::Renderer>()->material.get();
  ASSERT_NE(paint, nullptr);
  // Blue here and red on the template's material below together show that the copy has a material
  // of its own; painting a shared one would have changed both.
  EXPECT_EQ(paint->color, (vg::Color{0, 0, 1, 1}));
  // The template's material is left as it was.
  EXPECT_EQ(get<vg::Material>("Assets/Paint").color, (vg::Color{1, 0, 0, 1}));
}

}  // namespace
