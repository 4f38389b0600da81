/*
 * Presses the buttons of the start screen and checks where the car ends up in the world, how it is
 * turned, and what else the choice changes. The main fixture loads the full scene and runs one
 * frame before a test presses anything. A second fixture loads nothing itself, so that its test
 * can feed in a scene with a required reference removed and catch the error.
 */
#include "game/vehicles/SpawnInicial.h"

#include <cmath>

#include "tests/support/SceneFixture.h"
#include "game/platform/GameObject.h"
#include "game/platform/ui/Widgets.h"

namespace {

// The car stands under a street that is itself moved and turned, so that only world
// placement puts it where the start screen says.
const char* kStartScene = R"(
objects:
  - name: Anuncios
    components:
      - type: AdManager
        enabled: false
  - name: Rua
    position: [5, 1, -3]
    rotation: [0, 30, 0]
    children:
      - name: CarroJogador
        position: [2, 0, 2]
        rotation: [20, 40, 15]
  - name: TelaSpawn
    components:
      - type: SpawnInicial
        Carro: Rua/CarroJogador
        TelaSpawn: TelaSpawn
        GerenciadorAnuncios: Anuncios
        SpawnGaragem: [10, 0, 20]
        SpawnDirectionGaz: [-30, 0, 40]
        SpawnMPConstrucoes: [50, 0, -60]
        SpawnKovaEntregas: [70, 0.5, 80]
        SpawnPortoLogs: [-90, 0, -100]
        SpawnMercado: [110, 0, 120]
        Garagem: TelaSpawn/Garagem
        DirectionGaz: TelaSpawn/DirectionGaz
        MPConstrucoes: TelaSpawn/MPConstrucoes
        KovaEntregas: TelaSpawn/KovaEntregas
        PortoLogs: TelaSpawn/PortoLogs
        Mercado: TelaSpawn/Mercado
        SpawnBombeiros: [-130, 0, 140]
        SpawnAmbulancia: [150, 0, -160]
        SpawnCaminhao: [-170, 0, -180]
        SpawnOnibus: [190, 0, 200]
        Bombeiros: TelaSpawn/Bombeiros
        Ambulancia: TelaSpawn/Ambulancia
        Caminhao: TelaSpawn/Caminhao
        Onibus: TelaSpawn/Onibus
    children:
      - {name: Garagem, components: [{type: Button}]}
      - {name: DirectionGaz, components: [{type: Button}]}
      - {name: MPConstrucoes, components: [{type: Button}]}
      - {name: KovaEntregas, components: [{type: Button}]}
      - {name: PortoLogs, components: [{type: Button}]}
      - {name: Mercado, components: [{type: Button}]}
      - {name: Bombeiros, components: [{type: Button}]}
      - {name: Ambulancia, components: [{type: Button}]}
      - {name: Caminhao, components: [{type: Button}]}
      - {name: Onibus, components: [{type: Button}]}
)";

class StartScreenTest : public SceneFixture {
 protected:
  StartScreenTest() {
    scenes["Cidade"] = kStartScene;
    load("Cidade");
    frames(1);
  }
  vg::Transform& car() { return at("Rua/CarroJogador").transform(); }
  // Presses one button by its object name under the screen. A fatal assertion leaves only this
  // helper, not the test that called it, so the checks after a failed press still run.
  void press(const std::string& button) {
    // The screen is hidden by a press; show it again so that every place can be tried.
    at("TelaSpawn").setActive(true);
    ASSERT_TRUE(at("TelaSpawn/" + button).getComponent<vg::Button>()->press()) << button;
  }
};

// One row of the table: the button, the world position it must give and the world heading.
struct Expected {
  const char* button;
  vg::Vec3 position;
  // Negative headings have to be written with 360 added: -163 becomes 197.
  float yaw;  // as the transform reads it back, in [0, 360)
};

TEST_F(StartScreenTest, EachButtonPutsTheCarAtItsPlaceUprightAndTurnedToItsHeading) {
  const Expected cases[] = {
      {"Garagem", {10, 0, 20}, 197},       // −163, not 163 and not 180
      {"DirectionGaz", {-30, 0, 40}, 90},  {"MPConstrucoes", {50, 0, -60}, 270},
      {"KovaEntregas", {70, 0.5f, 80}, 90}, {"PortoLogs", {-90, 0, -100}, 90},
      {"Mercado", {110, 0, 120}, 180},     {"Bombeiros", {-130, 0, 140}, 90},
      {"Ambulancia", {150, 0, -160}, 0},   {"Caminhao", {-170, 0, -180}, 270},
      {"Onibus", {190, 0, 200}, 90},
  };
  for (const Expected& c : cases) {
    // Tilt the car again each time: every choice must leave it upright.
    car().setLocalEulerAngles({20, 40, 15});
    // The press has to undo a tilt that is set relative to the street, which is itself turned by
    // 30 degrees. Position and angles are therefore read back in world space.
    press(c.button);
    const vg::Vec3 p = car().position();
    EXPECT_NEAR(p.x, c.position.x, 1e-3f) << c.button;
    EXPECT_NEAR(p.y, c.position.y, 1e-3f) << c.button;
    EXPECT_NEAR(p.z, c.position.z, 1e-3f) << c.button;
    const vg::Vec3 e = car().eulerAngles();
    // Folds the angle around zero before comparing. A tiny negative tilt may read as 359.9995;
    // adding 180, taking the remainder and subtracting 180 gives -0.0005, which is within the
    // tolerance, while the raw value would fail.
    const float pitch = std::fmod(e.x + 180.0f, 360.0f) - 180.0f;
    const float roll = std::fmod(e.z + 180.0f, 360.0f) - 180.0f;
    EXPECT_NEAR(pitch, 0, 1e-3f) << c.button;
    EXPECT_NEAR(roll, 0, 1e-3f) << c.button;
    // The heading is compared unfolded, so the row that expects 0 would fail on a reading just
    // under 360.
    EXPECT_NEAR(e.y, c.yaw, 1e-2f) << c.button;
    EXPECT_FALSE(at("TelaSpawn").activeSelf()) << c.button;
  }
}

// Exact equality, unlike the tolerances of the table test: a rotation that merely comes close to
// zero after the turned parent is accounted for does not pass.
TEST_F(StartScreenTest, TheAmbulanceBaseLeavesTheRotationAtExactlyZero) {
  press("Ambulancia");
  const vg::Vec3 e = car().eulerAngles();
  EXPECT_EQ(e.x, 0.0f);
  EXPECT_EQ(e.y, 0.0f);
  EXPECT_EQ(e.z, 0.0f);
}

TEST_F(StartScreenTest, AChoiceHidesTheScreenAndEnablesTheAdvertManager) {
  // The scene starts the manager disabled, so the later check can only pass through the press.
  auto* ads = at("Anuncios").getComponent<game::AdManager>();
  EXPECT_FALSE(ads->enabled());
  EXPECT_TRUE(at("TelaSpawn").activeSelf());
  press("PortoLogs");
  EXPECT_TRUE(ads->enabled());
  EXPECT_FALSE(at("TelaSpawn").activeSelf());
  // Bound once at start: a second choice places the car anew, nothing runs twice.
  EXPECT_EQ(at("TelaSpawn/PortoLogs").getComponent<vg::Button>()->onClick.listenerCount(), 1u);
}

// Left without a constructor because the load itself is under test and has to happen inside the
// try block.
class StartScreenSceneTest : public SceneFixture {};

TEST_F(StartScreenSceneTest, AStartScreenWithoutItsCarDoesNotLoad) {
  std::string broken = kStartScene;
  const std::string carLine = "        Carro: Rua/CarroJogador\n";
  // The erased text includes its indentation and line break, so the rest stays well-formed YAML.
  // If the scene's line is reworded, find returns npos and erase throws std::out_of_range, which
  // the handler below does not catch.
  broken.erase(broken.find(carLine), carLine.size());
  scenes["Cidade"] = broken;
  try {
    load("Cidade");
    ADD_FAILURE() << "a start screen without its car loaded";
  } catch (const vg::SceneError& e) {
    // The message must name the field, so that an unrelated scene error does not pass for this
    // one.
    EXPECT_NE(std::string(e.what()).find("field \"Carro\""), std::string::npos) << e.what();
  }
}

}  // namespace
