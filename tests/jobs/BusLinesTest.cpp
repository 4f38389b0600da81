// The bus job's lines in the default city: each line's signs and first stop, its plain and
// doubled pay once per run, the bus back in the garage, and a line begun again finds its
// stops as they were before the first run.
#include <cmath>

#include "game/jobs/Linhas.h"
#include "game/jobs/UltimoPonto.h"
#include "game/jobs/SistemaDeOnibus.h"
#include "game/places/Personagem_Funcoes.h"
#include "game/state/DataGame.h"
#include "tests/support/SceneFixture.h"

namespace {

// What a line must show and pay: the front sign, the rear sign and the plain pay. The doubled pay
// is worked out from it, so 600 is checked as 1200.
struct Line {
  const char* front;
  const char* rear;
  float plain;
};
// Written out apart from the line table, so that a row that drifts shows here.
constexpr Line kLines[] = {{"LINHA 25", "25", 600}, {"LINHA 22", "22", 500}, {"LINHA 13", "13", 350}};
// Rows are matched to the table by index, so a line added there without a row here stops the build
// instead of going untested.
static_assert(std::size(kLines) == game::linhas::kLinhas.size());

// Each test starts in the loaded city with the driver's job already taken, then drives the lines
// by calling named operations on job() and reading the scene by path.
class BusLinesTest : public SceneFixture {
 protected:
  BusLinesTest() {
    world.setSceneSource(vg::sceneSourceFromDirectory(std::filesystem::path(VIAGORA_SOURCE_ASSETS) / "scenes"));
    load("Cidade");
    frames(1);
    call(get<game::Personagem_Funcoes>("HubPersonagem"), "AbreEmpregoMotorista");
  }
  game::SistemaDeOnibus& job() { return get<game::SistemaDeOnibus>("Empregos/Onibus"); }
  // Runs a component's operation by its registered name, then one frame so the effects can be
  // checked. The ASSERT leaves only this helper: after an unknown name the test itself goes on.
  void call(vg::Component& c, const char* op) {
    const vg::Operation* o = c.classInfo().findOperation(op);
    ASSERT_NE(o, nullptr) << op;
    o->call(c, {});
    frames(1);
  }
  // Indexes count from 0 and the scene's objects from 1: line(2) is "LinhasOnibus/Linha3", begun
  // by "IniciaRota3" and signed "LINHA 13".
  std::string line(std::size_t i) { return "LinhasOnibus/Linha" + std::to_string(i + 1); }
  // Heading in degrees, from where the forward axis points: +z gives 0 and +x gives 90. Facing -z
  // may come out as 180 or -180, so a half turn is compared by its absolute value.
  float yaw(const std::string& path) {
    const vg::Vec3 f = at(path).transform().rotation() * vg::Vec3{0, 0, 1};
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
  }
};

// All six runs share one world, so each must leave the city ready for the next; a reset that
// misses something shows up in a later pass.
TEST_F(BusLinesTest, EachLineShowsItsSignsAndFirstStopAndPaysPlainOrDoubledOnce) {
  for (bool doubled : {false, true})
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
      SCOPED_TRACE(std::string(kLines[i].front) + (doubled ? " doubled" : " plain"));
      const game::linhas::LinhaRow& row = game::linhas::kLinhas[i];
      call(job(), row.begin);
      EXPECT_EQ(get<vg::Text>("VeiculosEmprego/Onibus/Letreiro").text, kLines[i].front);
      EXPECT_EQ(get<vg::Text>("VeiculosEmprego/Onibus/LetreiroTraseiro").text, kLines[i].rear);
      EXPECT_FALSE(active("Empregos/Onibus/Alvos"));
      EXPECT_TRUE(active(line(i)));
      EXPECT_TRUE(active(line(i) + "/Ponto1/Icone"));
      EXPECT_TRUE(active(line(i) + "/Ponto1/Esperando"));
      EXPECT_TRUE(get<game::ExemploGPS>(line(i) + "/Ponto1").enabled());
      EXPECT_TRUE(job().emCurso(i));

      // The line's end is reached: its trigger on, as the last stop leaves it.
      get<game::OffCanvasComVelocidade>(line(i) + "/Fim").setEnabled(true);
      // The money adds up over the passes, so each run is measured against the balance just before
      // its pay.
      const float before = game::DataGame::Result;
      call(job(), doubled ? row.payDoubled : row.pay);
      const float amount = kLines[i].plain * (doubled ? 2 : 1);
      EXPECT_FLOAT_EQ(game::DataGame::Result, before + amount);
      EXPECT_EQ(get<vg::Text>("LinhasOnibus/Pago/Valor").text, std::to_string(static_cast<int>(amount)));
      const vg::Vec3 garage = at("VeiculosEmprego/Onibus").transform().position();
      EXPECT_NEAR(garage.x, job().PosGaragem.x, 0.01f);
      EXPECT_NEAR(garage.z, job().PosGaragem.z, 0.01f);
      EXPECT_NEAR(std::fabs(yaw("VeiculosEmprego/Onibus")), 180, 0.1f);
      EXPECT_EQ(get<vg::Text>("VeiculosEmprego/Onibus/Letreiro").text, "VIAGORA");
      EXPECT_EQ(get<vg::Text>("VeiculosEmprego/Onibus/LetreiroTraseiro").text, "");
      // The ends of all the lines must be off, not only that of the line just paid.
      for (std::size_t j = 0; j < std::size(kLines); ++j) {
        EXPECT_FALSE(get<game::OffCanvasComVelocidade>(line(j) + "/Fim").enabled()) << line(j);
        EXPECT_FALSE(active(line(j) + "/Fim/Icone")) << line(j);
      }
      // Paying hands playerReal back to the player's car; taking the job again below points it at
      // the bus.
      EXPECT_EQ(job().Quintor->playerReal.get(), &at("CarroJogador"));
      EXPECT_TRUE(active("Empregos/Onibus/Termina/Icone"));
      EXPECT_TRUE(active("LinhasOnibus/Garagem/Icone"));

      // Paid once: the same run pays nothing more.
      call(job(), row.payDoubled);
      call(job(), row.pay);
      EXPECT_FLOAT_EQ(game::DataGame::Result, before + amount);
      // Taking the job again shows the targets, which gives the next pass something to hide when
      // its line begins.
      call(job(), "IniciaEmpregoBus");
      EXPECT_TRUE(active("Empregos/Onibus/Alvos"));
      EXPECT_EQ(job().Quintor->playerReal.get(), &at("VeiculosEmprego/Onibus"));
      EXPECT_FALSE(active("LinhasOnibus/Garagem/Icone"));
    }
  EXPECT_EQ(errorLines(""), 0);
}

TEST_F(BusLinesTest, ALineBegunAgainFindsItsStopsAndWalkersAsBeforeTheFirstRun) {
  const std::string l = line(2);
  call(job(), "IniciaRota3");
  // As a first run leaves it: both stops served, the walkers at their seats and put away,
  // the last stop shown and paid.
  for (const char* stop : {"/Ponto1", "/Ponto2"}) get<vg::Collider>(l + stop).setEnabled(false);
  vg::GameObject& walker = at(l + "/Ponto1/Embarque/Pessoa1");
  // Read after the first begin and before the walker is moved, so it is the place the second begin
  // must bring it back to.
  const vg::Vec3 start = walker.transform().position();
  walker.transform().setPosition({0, 0, 0});
  walker.setActive(false);
  at("VeiculosEmprego/Onibus/Sentados/Assento1").setActive(true);
  at(l + "/Ultimo/Gatilho").setActive(true);
  call(job(), "TerminaRota3");
  // Must hold before the second begin, or finding the objects active afterwards would prove
  // nothing.
  ASSERT_FALSE(active(l + "/Objetos"));

  call(job(), "IniciaRota3");
  for (const char* stop : {"/Ponto1", "/Ponto2"}) EXPECT_TRUE(get<vg::Collider>(l + stop).enabled()) << stop;
  // The walker's own flag is asked for because its parent, Embarque, is expected to be hidden at
  // this point.
  EXPECT_TRUE(walker.activeSelf());
  EXPECT_FALSE(active(l + "/Ponto1/Embarque"));
  const vg::Vec3 now = walker.transform().position();
  EXPECT_NEAR(now.x, start.x, 0.01f);
  EXPECT_NEAR(now.z, start.z, 0.01f);
  EXPECT_FALSE(active("VeiculosEmprego/Onibus/Sentados/Assento1"));
  EXPECT_FALSE(active(l + "/Ultimo/Gatilho"));
  EXPECT_TRUE(get<game::UltimoPonto>(l + "/Ultimo/Gatilho").armado());
  EXPECT_TRUE(active(l + "/Objetos"));
  EXPECT_TRUE(active(l + "/Ponto1/Esperando"));
  EXPECT_FALSE(active(l + "/Ponto2/Esperando"));
}

// Beginning a line doesn't end the one under way: both stay in progress and each keeps its own
// pay, 600 + 350 = 950 together, while the one pair of signs shows the line begun last.
TEST_F(BusLinesTest, ASecondLineBegunWhileOneRunsJoinsItAndTheSignsShowTheSecond) {
  call(job(), "IniciaRota1");
  call(job(), "IniciaRota3");
  EXPECT_TRUE(active(line(0)));
  EXPECT_TRUE(active(line(0) + "/Ponto1/Icone"));
  EXPECT_TRUE(active(line(2)));
  EXPECT_TRUE(job().emCurso(0));
  EXPECT_TRUE(job().emCurso(2));
  EXPECT_EQ(get<vg::Text>("VeiculosEmprego/Onibus/Letreiro").text, "LINHA 13");
  // Each pays once, whichever is finished first.
  const float before = game::DataGame::Result;
  call(job(), "TerminaRota1");
  call(job(), "TerminaRota3");
  EXPECT_FLOAT_EQ(game::DataGame::Result, before + 600 + 350);
}

TEST_F(BusLinesTest, QuittingMidLineTakesTheLineAndItsEndAlong) {
  call(job(), "IniciaRota2");
  // Switched on by hand so that quitting has an end to switch off.
  get<game::OffCanvasComVelocidade>(line(1) + "/Fim").setEnabled(true);
  call(job(), "TerminaEmpregoMotorista");
  EXPECT_FALSE(active(line(1)));
  EXPECT_FALSE(get<game::OffCanvasComVelocidade>(line(1) + "/Fim").enabled());
  EXPECT_FALSE(job().emCurso(1));
  EXPECT_EQ(get<vg::Text>("VeiculosEmprego/Onibus/Letreiro").text, "VIAGORA");
  EXPECT_FALSE(active("Empregos/Onibus/Passageiros"));
  // Taken after quitting, so the check is only that finishing the abandoned line pays nothing.
  const float before = game::DataGame::Result;
  call(job(), "TerminaRota2");
  EXPECT_FLOAT_EQ(game::DataGame::Result, before);
}

}  // namespace
