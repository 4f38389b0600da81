// The ambulance's rescue points and the fire brigade's fire points: each answers its own
// vehicle standing still, goes on with its sequence if the vehicle drives off, serves once,
// and its call pays once, plain or doubled.
#include <gtest/gtest.h>

#include <string>

#include "game/jobs/TerminaChamado.h"
#include "game/navigation/ExemploGPS.h"
#include "game/places/OffCanvasComVelocidade.h"
#include "game/platform/Physics.h"
#include "game/platform/vehicle/VehicleController.h"
#include "game/state/DataGame.h"
#include "tests/support/SceneFixture.h"

namespace {

// A rescue point and a fire point far apart, the hospital's prompt with its pay, the fire's
// finish with its pay, and one vehicle that serves as ambulance and fire engine.
constexpr const char* kCalls = R"(objects:
  - name: Gps
    components: [{type: GPS, playerReal: Carro, playerIcone: Carro}]
  - name: Carro
    position: [0, 0, -200]
    components:
      - {type: VehicleController, usePlayerInput: false, consumeFuel: false}
      - {type: Rigidbody}
    children:
      - name: Colisor
        tag: Player
        components: [{type: Collider, size: [2, 2, 4]}]
  - name: Menu
    active: false
  - name: Resgate
    components:
      - {type: Collider, isTrigger: true, size: [20, 4, 20]}
      - type: OffCanvasResgate
        CanvasAtivar: TelaResgate
        LocalDesativar: Resgate/Marcador
        ColliderAtual: Resgate
        Ambulancia: Carro
        IconeHospital: Hospital/Icone
        TriggerHospital: Hospital
        CaminhoHospital: Hospital
    children: [{name: Marcador}]
  - name: TelaResgate
    active: false
  - name: Hospital
    position: [0, 0, 300]
    components:
      - {type: ExemploGPS, enabled: false, origem: Carro, destino: Hospital, gps: Gps}
      - {type: Collider, isTrigger: true, size: [10, 4, 10]}
      - {type: OffCanvasComVelocidade, enabled: false, Canvas1: Hospital/Entregar, Onibus: Carro}
      - type: TerminaChamado
        Valor: 600
        Receber: Hospital/Entregar/Receber
        ReceberDobrado: Hospital/Entregar/Dobro
        Chamado: Hospital/Entregar
        Desativar: [TelaResgate, Hospital/Icone]
        Trigger: Hospital
        Rota: Hospital
        AtivaCanvas: Menu
    children:
      - {name: Icone, active: false}
      - name: Entregar
        active: false
        children:
          - {name: Receber, components: [{type: Button}]}
          - {name: Dobro, components: [{type: Button}]}
  - name: Fogo
    position: [300, 0, 0]
    components:
      - {type: Collider, isTrigger: true, size: [20, 4, 20]}
      - type: OffCanvasBombeiro
        CanvasAtivar: TelaFogo
        LocalDesativar: Fogo/Chamas
        ColliderAtual: Fogo
        Bombeiro: Carro
        Empty: TelaFogo/Combate
        TerminaOcorrencia: TelaFogo/Termina
    children: [{name: Chamas}]
  - name: TelaFogo
    active: false
    components:
      - type: TerminaChamado
        Valor: 700
        Receber: TelaFogo/Termina/Receber
        ReceberDobrado: TelaFogo/Termina/Dobro
        Chamado: TelaFogo/Termina
        Desativar: [TelaFogo, TelaFogo/Combate]
        AtivaCanvas: Menu
    children:
      - {name: Combate, active: false}
      - name: Termina
        active: false
        children:
          - {name: Receber, components: [{type: Button}]}
          - {name: Dobro, components: [{type: Button}]}
)";

class CallsTest : public SceneFixture {
 protected:
  void SetUp() override {
    scenes["S"] = kCalls;
    load("S");
    frames(1);
    game::DataGame::Result = 0;
  }
  vg::VehicleController& carro() { return get<vg::VehicleController>("Carro"); }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  void standAt(vg::Vec3 p) {
    at("Carro").transform().setPosition(p);
    carro().stop();
  }
  bool hospitalOn() {
    return active("Hospital/Icone") && get<game::OffCanvasComVelocidade>("Hospital").enabled() &&
           get<game::ExemploGPS>("Hospital").enabled();
  }
};

TEST_F(CallsTest, TheAmbulanceDrivenOffWithinFourSecondsStillGetsTheHospitalAndThePointServesOnce) {
  standAt({0, 0, 0});
  frames(3);
  EXPECT_TRUE(active("TelaResgate"));
  EXPECT_FALSE(active("Resgate/Marcador"));
  EXPECT_FALSE(get<vg::Collider>("Resgate").enabled());
  standAt({0, 0, -200});  // gone before the victim is aboard
  seconds(3.8f);
  EXPECT_FALSE(hospitalOn());
  seconds(0.3f);
  EXPECT_TRUE(hospitalOn());

  // Back at the point, standing still: it does not react again.
  at("TelaResgate").setActive(false);
  standAt({0, 0, 0});
  seconds(5);
  EXPECT_FALSE(active("TelaResgate"));
}

TEST_F(CallsTest, APointIgnoresAVehicleAtSpeed) {
  for (const vg::Vec3 point : {vg::Vec3{0, 0, -8}, vg::Vec3{300, 0, -8}}) {
    at("Carro").transform().setPosition(point);
    for (int i = 0; i < 20; ++i) {
      carro().setForwardSpeed(8);
      frames(1);
    }
  }
  EXPECT_TRUE(get<vg::Collider>("Resgate").enabled());
  EXPECT_TRUE(get<vg::Collider>("Fogo").enabled());
  EXPECT_FALSE(active("TelaResgate"));
  EXPECT_FALSE(active("TelaFogo"));
}

TEST_F(CallsTest, TheHospitalPaysItsFeePlainOrDoubledOnceAndTheCallGoes) {
  for (const char* button : {"Hospital/Entregar/Receber", "Hospital/Entregar/Dobro"}) {
    SCOPED_TRACE(button);
    SetUp();
    standAt({0, 0, 0});
    seconds(4.2f);
    standAt({0, 0, 300});
    frames(3);
    ASSERT_TRUE(active("Hospital/Entregar"));
    ASSERT_TRUE(get<vg::Button>(button).press());
    const float fee = std::string(button).ends_with("Dobro") ? 1200 : 600;
    EXPECT_FLOAT_EQ(game::DataGame::Result, fee);
    EXPECT_FALSE(active("TelaResgate"));
    EXPECT_FALSE(active("Hospital/Entregar"));
    EXPECT_FALSE(hospitalOn());
    EXPECT_FALSE(get<game::ExemploGPS>("Hospital").enabled());
    EXPECT_TRUE(active("Menu"));
    get<game::TerminaChamado>("Hospital").TerminaChamadoDobrado();
    frames(3);
    EXPECT_FLOAT_EQ(game::DataGame::Result, fee);
  }
}

TEST_F(CallsTest, TheFireEngineDrivenOffWithinASecondGetsTheFinishWhichPaysOnceAndNoHospital) {
  standAt({300, 0, 0});
  frames(3);
  EXPECT_TRUE(active("TelaFogo"));
  EXPECT_TRUE(active("TelaFogo/Combate"));
  EXPECT_FALSE(active("Fogo/Chamas"));
  standAt({0, 0, -200});
  seconds(0.8f);
  EXPECT_FALSE(active("TelaFogo/Termina"));
  seconds(0.3f);
  EXPECT_TRUE(active("TelaFogo/Termina"));
  EXPECT_FALSE(get<vg::Collider>("Fogo").enabled());
  EXPECT_FALSE(hospitalOn());
  ASSERT_TRUE(get<vg::Button>("TelaFogo/Termina/Receber").press());
  EXPECT_FLOAT_EQ(game::DataGame::Result, 700);
  EXPECT_FALSE(active("TelaFogo"));
  EXPECT_TRUE(active("Menu"));
}

// Standing still through the whole first second: the finish comes once, and once pressed it
// does not come back to be paid again.
TEST_F(CallsTest, TheFireSequenceStartsOnceWhileTheEngineStandsThere) {
  standAt({300, 0, 0});
  seconds(1.05f);
  ASSERT_TRUE(active("TelaFogo/Termina"));
  ASSERT_TRUE(get<vg::Button>("TelaFogo/Termina/Dobro").press());
  EXPECT_FLOAT_EQ(game::DataGame::Result, 1400);
  seconds(1.5f);
  EXPECT_FALSE(active("TelaFogo"));
  EXPECT_FALSE(at("TelaFogo/Termina").activeSelf());  // the next fire's canvas would open with it
  get<game::TerminaChamado>("TelaFogo").TerminaChamadoVoid();
  EXPECT_FLOAT_EQ(game::DataGame::Result, 1400);
}

// A quit puts the job vehicle away: a sequence still waiting must not offer the hospital or
// the finish to whoever comes next (the hospital's prompt answers any "Player", the own car too).
TEST_F(CallsTest, AShiftEndedDuringTheWaitOffersNothingAfterIt) {
  standAt({0, 0, 0});
  frames(3);
  at("Carro").setActive(false);
  seconds(4.2f);
  EXPECT_FALSE(hospitalOn());

  SetUp();
  standAt({300, 0, 0});
  frames(3);
  at("Carro").setActive(false);
  seconds(1.2f);
  EXPECT_FALSE(at("TelaFogo/Termina").activeSelf());
  EXPECT_FALSE(get<vg::Collider>("Fogo").enabled());
}

}  // namespace
