// The driving-school lesson in the default city: the hub's start brings the school's car and
// the course, the end hands the city back (the own car at the school, the player beside it,
// the school's car back in the yard and deaf to the keys, traffic and lights on, the HUD and
// the icons back, the trailer only where it was out), and a second lesson works as the first.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "game/jobs/FoxAutoEscola.h"
#include "game/jobs/VeiculoDeEmprego.h"
#include "game/places/Personagem_Funcoes.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/platform/vehicle/VehicleController.h"
#include "tests/jobs/CityCopy.h"
#include "tests/support/SceneFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFox = "VeiculosEmprego/AutoEscola";

class DrivingLessonTest : public SceneFixture {
 protected:
  void city(const fs::path& scenes = fs::path(VIAGORA_SOURCE_ASSETS) / "scenes") {
    world.setSceneSource(vg::sceneSourceFromDirectory(scenes));
    load("Cidade");
    frames(1);
  }
  game::FoxAutoEscola& lesson() { return get<game::FoxAutoEscola>("AulaAutoEscola"); }
  vg::VehicleController& fox() { return get<vg::VehicleController>(kFox); }
  vg::TrafficManager& traffic() { return get<vg::TrafficManager>("Trafego"); }
  // The player walked in at the school and starts a lesson from its menu.
  void startLesson() {
    at("Personagem").setActive(true);
    get<game::Personagem_Funcoes>("HubPersonagem").IniciaAutoEscol();
    frames(1);
  }
  void driveTheFox() {
    get<game::VeiculoDeEmprego>(kFox).EntrarVeiculo();
    frames(1);
  }
  float yaw(const std::string& path) {
    const vg::Vec3 f = at(path).transform().rotation() * vg::Vec3{0, 0, 1};
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
  }
  void expectAt(const std::string& path, vg::Vec3 p) {
    const vg::Vec3 now = at(path).transform().position();
    EXPECT_NEAR(now.x, p.x, 0.01f) << path;
    EXPECT_NEAR(now.z, p.z, 0.01f) << path;
  }
};

TEST_F(DrivingLessonTest, TheStartBringsTheSchoolsCarAndCourseAndTheEndHandsTheCityBack) {
  city();
  startLesson();
  EXPECT_TRUE(active(kFox));
  EXPECT_TRUE(get<game::OffCanvas>("AulaAutoEscola/Fim").enabled());
  EXPECT_FALSE(active("CarroJogador"));
  EXPECT_FALSE(traffic().enabled());
  // Only the driven vehicle reads the keys: the school's car stands until the player is in it.
  EXPECT_FALSE(fox().usePlayerInput);
  EXPECT_FALSE(active(std::string(kFox) + "/Motorista"));
  driveTheFox();
  EXPECT_TRUE(fox().usePlayerInput);
  EXPECT_EQ(get<vg::VehicleCamera>("CameraVeiculo").target.get(), &at(kFox));
  EXPECT_TRUE(active(std::string(kFox) + "/Motorista"));
  // Round the block, wherever the lesson takes it.
  at(kFox).transform().setPosition({210, 0, -40});
  at(kFox).transform().setRotation(vg::Quat::axisAngle({0, 1, 0}, 0));
  at("CarroJogador").transform().setPosition({0, 0, 0});

  lesson().EncerraAutoEscola();
  frames(1);
  EXPECT_EQ(errorLines(""), 0);
  EXPECT_TRUE(active("CarroJogador"));
  expectAt("CarroJogador", lesson().PosCarroJogavel);
  EXPECT_NEAR(yaw("CarroJogador"), lesson().RotateCarroJogavel.y, 0.1f);
  EXPECT_TRUE(active("Personagem"));
  expectAt("Personagem", at("AulaAutoEscola/Saida").transform().position());
  // The school's car back in the yard, facing as it stood there, and deaf to the keys.
  EXPECT_FALSE(active(kFox));
  expectAt(kFox, lesson().PosAutoEscola);
  EXPECT_NEAR(yaw(kFox), -90, 0.1f);
  EXPECT_FALSE(fox().usePlayerInput);
  EXPECT_FALSE(active("AulaAutoEscola"));
  EXPECT_FALSE(get<game::OffCanvas>("AulaAutoEscola/Fim").enabled());
  EXPECT_FALSE(active("CanvasVeiculo"));
  EXPECT_FALSE(active("CameraVeiculo"));
  EXPECT_TRUE(active("Personagem/HUDPessoa"));
  EXPECT_TRUE(traffic().enabled());
  EXPECT_TRUE(active("Semaforos"));
  // The HUD and the icons back; the two far fuel stations' icons stay off, the school's own
  // icon and prompt come back.
  for (const char* shown : {"HUD/Dinheiro", "HUDIcones/BarraFome", "LojaConcessionaria/Icone", "Barbearia1/Icone",
                            "MapaPostos/IconePostoCentro", "LojaRoupa1/Icone", "AutoEscola/Icone"})
    EXPECT_TRUE(active(shown)) << shown;
  for (const char* shownInTheCar : {"CanvasVeiculo/GPS", "CanvasVeiculo/Combustivel", "CanvasVeiculo/Clima",
                                    "CanvasVeiculo/Vidros", "Personagem/HUDPessoa/Entrar"})
    EXPECT_TRUE(at(shownInTheCar).activeSelf()) << shownInTheCar;
  for (const char* off : {"MapaPostos/IconePostoRodovia", "MapaPostos/IconePostoReserva"})
    EXPECT_FALSE(active(off)) << off;
  EXPECT_TRUE(get<game::OffCanvasPERSON>("AutoEscola/Icone/Porta").enabled());
  EXPECT_EQ(get<vg::RectTransform>("HUDReservado/Cam").anchoredPosition, (vg::Vec2{-59, -240}));
  EXPECT_EQ(get<vg::RectTransform>("HUDReservado/StartStop").anchoredPosition, (vg::Vec2{-161, -240}));
  EXPECT_TRUE(get<vg::Image>("CanvasVeiculo/Musica").enabled());
  // The notice for four seconds.
  EXPECT_TRUE(active("AvisoCarretinha/Aviso"));
  frames(60 * 4 + 2);
  EXPECT_FALSE(active("AvisoCarretinha/Aviso"));
}

TEST_F(DrivingLessonTest, TheTrailerComesBackOnlyWhereItWasOutBeforeTheLesson) {
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "owned" : "never bought");
    city();
    at("Carretinha").setActive(owned);
    startLesson();
    EXPECT_FALSE(active("Carretinha"));
    lesson().EncerraAutoEscola();
    EXPECT_EQ(active("Carretinha"), owned);
    if (owned) expectAt("Carretinha", lesson().PosCarretinha);
  }
}

TEST_F(DrivingLessonTest, ASecondLessonFindsTheSchoolsCarAndTheEndArmedAgain) {
  city();
  startLesson();
  driveTheFox();
  lesson().EncerraAutoEscola();
  frames(1);
  startLesson();
  EXPECT_TRUE(active(kFox));
  EXPECT_TRUE(get<game::OffCanvas>("AulaAutoEscola/Fim").enabled());
  EXPECT_FALSE(fox().usePlayerInput);
  driveTheFox();
  EXPECT_TRUE(fox().usePlayerInput);
  lesson().EncerraAutoEscola();
  EXPECT_TRUE(active("CarroJogador"));
  EXPECT_FALSE(active(kFox));
}

TEST_F(DrivingLessonTest, TheJobPostsAndSuppliersStayClosedThroughALessonAndComeBackAsTheyWere) {
  constexpr const char* kBusPost = "PostosDeTrabalho/Onibus/Icone/Porta";
  constexpr const char* kSupplier = "Fornecedores/Correios/Prompt";
  for (const bool busPostOn : {true, false}) {
    SCOPED_TRACE(busPostOn ? "free" : "the bus post closed before the lesson");
    city();
    get<game::OffCanvasPERSON>(kBusPost).setEnabled(busPostOn);
    startLesson();
    for (auto& prompt : lesson().Fechados) EXPECT_FALSE(prompt->enabled()) << prompt->gameObject().path();
    lesson().EncerraAutoEscola();
    EXPECT_EQ(get<game::OffCanvasPERSON>(kBusPost).enabled(), busPostOn);
    EXPECT_TRUE(get<game::OffCanvas>(kSupplier).enabled());
  }
}

TEST_F(DrivingLessonTest, TheEndSwitchesTheTrafficOnEvenIfItWasOffBeforeTheLesson) {
  city();
  traffic().setEnabled(false);
  startLesson();
  EXPECT_EQ(traffic().clearCount, 0);  // a manager already off is left as it is
  lesson().EncerraAutoEscola();
  EXPECT_TRUE(traffic().enabled());
}

TEST_F(DrivingLessonTest, TheDriverButtonHidesTheSeatedFigureAndShowsItAgain) {
  city();
  startLesson();
  auto& mesh = get<vg::Renderer>(std::string(kFox) + "/Motorista");
  lesson().AtivPerson();
  EXPECT_FALSE(mesh.enabled());
  EXPECT_TRUE(lesson().AtivDesativ);
  lesson().AtivPerson();
  EXPECT_TRUE(mesh.enabled());
  EXPECT_FALSE(lesson().AtivDesativ);
}

TEST_F(DrivingLessonTest, WithoutATrafficManagerTheEndSaysSoAndDoesTheRest) {
  const fs::path dir = cityWithoutTrafficManager("lesson");
  ASSERT_FALSE(dir.empty());
  city(dir);
  fs::remove_all(dir);
  startLesson();
  EXPECT_EQ(errorLines("no traffic manager"), 1);  // the start's own line
  lesson().EncerraAutoEscola();
  EXPECT_EQ(errorLines("FoxAutoEscola on AulaAutoEscola: the scene has no traffic manager to switch on"), 1);
  EXPECT_EQ(errorLines(""), 2);
  EXPECT_TRUE(active("CarroJogador"));
  EXPECT_TRUE(active("Semaforos"));
  EXPECT_FALSE(active("AulaAutoEscola"));
  EXPECT_TRUE(active("AvisoCarretinha/Aviso"));
}

}  // namespace
