#include "game/places/Personagem_Funcoes.h"

#include <utility>

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/World.h"
#include "game/platform/traffic/Traffic.h"

namespace game {
namespace {

void show(const vg::ObjectRef& o, bool on) { o->setActive(on); }

}  // namespace

void Personagem_Funcoes::fields(vg::FieldVisitor& v) {
  using vg::Need;
  v.field("DinheiroInsuficiente", DinheiroInsuficiente, Need::Required);
  v.field("CanvasPersonagem", CanvasPersonagem, Need::Required);
  v.field("CameraExterna", CameraExterna, Need::Required);
  v.field("CanvasDesejaBanco", CanvasDesejaBanco, Need::Required);
  v.field("DesejaEntrarBanco", DesejaEntrarBanco, Need::Required);
  v.field("IconeBanco", IconeBanco, Need::Required);
  v.field("Banco", Banco, Need::Required);
  v.field("CanvasDesejaConcessionaria", CanvasDesejaConcessionaria, Need::Required);
  v.field("DesejaEntrarConcessionaria", DesejaEntrarConcessionaria, Need::Required);
  v.field("IconeConcessionaria", IconeConcessionaria, Need::Required);
  v.field("CanvasConcessionaria", CanvasConcessionaria, Need::Required);
  v.field("ObjetoConcessionaria", ObjetoConcessionaria, Need::Required);
  v.field("CameraConcessionaria", CameraConcessionaria, Need::Required);
  v.field("Carro", Carro, Need::Required);
  v.field("Cameras", Cameras, Need::Required);
  v.field("Desativa", Desativa, Need::Required);
  v.field("distanceToRemove", distanceToRemove);
  v.field("SistemaAutoEscola", SistemaAutoEscola, Need::Required);
  v.field("CanvasDesejaAutoEscola", CanvasDesejaAutoEscola, Need::Required);
  v.field("DesejaEntrarAutoEscola", DesejaEntrarAutoEscola, Need::Required);
  v.field("IconeAutoEscola", IconeAutoEscola, Need::Required);
  v.field("TrigAutoEscola", TrigAutoEscola, Need::Required);
  v.field("AutoEscola", AutoEscola, Need::Required);
  v.field("IniciaAutoEscola", IniciaAutoEscola, Need::Required);
  v.field("CarretinhaVeh", CarretinhaVeh, Need::Required);
  v.field("ColliderCarretinha", ColliderCarretinha, Need::Required);
  v.field("JointCarreta", JointCarreta, Need::Required);
  v.field("Empty", Empty, Need::Required);
  v.field("Semaforos", Semaforos, Need::Required);
  v.field("IconePostoCombustivel", IconePostoCombustivel, Need::Required);
  v.field("IconeLojaRoupa", IconeLojaRoupa, Need::Required);
  v.field("DesativaCombustivel", DesativaCombustivel, Need::Required);
  v.field("DesativaFome", DesativaFome, Need::Required);
  v.field("DesativaDinheiro", DesativaDinheiro, Need::Required);
  v.field("DesativaGPS", DesativaGPS, Need::Required);
  v.field("DesativaPause", DesativaPause, Need::Required);
  v.field("DesativaMinimapa", DesativaMinimapa, Need::Required);
  v.field("DesativaOcultaHud", DesativaOcultaHud, Need::Required);
  v.field("DesativaEntrarSair", DesativaEntrarSair, Need::Required);
  v.field("DesativaVidros", DesativaVidros, Need::Required);
  v.field("DesativaClima", DesativaClima, Need::Required);
  v.field("ColisorDesativa", ColisorDesativa, Need::Required);
  v.field("IconeDesativa", IconeDesativa, Need::Required);
  v.field("AbrePortaMalas", AbrePortaMalas, Need::Required);
  v.field("FechaPortaMalas", FechaPortaMalas, Need::Required);
  v.field("Music", Music, Need::Required);
  v.field("CanvasDesejaLojaRoupa", CanvasDesejaLojaRoupa, Need::Required);
  v.field("RoupasCanvas", RoupasCanvas, Need::Required);
  v.field("IconeRoupa", IconeRoupa, Need::Required);
  v.field("CameraLoja", CameraLoja, Need::Required);
  v.field("DesejaEntrarRoupa", DesejaEntrarRoupa, Need::Required);
  v.field("CanvasDesejaLojaRoupa2", CanvasDesejaLojaRoupa2, Need::Required);
  v.field("IconeRoupa2", IconeRoupa2, Need::Required);
  v.field("DesejaEntrarRoupa2", DesejaEntrarRoupa2, Need::Required);
  v.field("CadeiraBarbearia", CadeiraBarbearia, Need::Required);
  v.field("CanvasDesejaBarbearia", CanvasDesejaBarbearia, Need::Required);
  v.field("BarbeariaCanvas", BarbeariaCanvas, Need::Required);
  v.field("IconeBarbearia", IconeBarbearia, Need::Required);
  v.field("DesejaEntrarBarbearia", DesejaEntrarBarbearia, Need::Required);
  v.field("Barber1", Barber1);
  v.field("Barbearia", Barbearia, Need::Required);
  v.field("CadeiraBarbearia2", CadeiraBarbearia2, Need::Required);
  v.field("CanvasDesejaBarbearia2", CanvasDesejaBarbearia2, Need::Required);
  v.field("IconeBarbearia2", IconeBarbearia2, Need::Required);
  v.field("DesejaEntrarBarbearia2", DesejaEntrarBarbearia2, Need::Required);
  v.field("Barber2", Barber2);
  v.field("CanvasDesejaMercado", CanvasDesejaMercado, Need::Required);
  v.field("CanvasDoMercado", CanvasDoMercado, Need::Required);
  v.field("IconeMercado", IconeMercado, Need::Required);
  v.field("DesejaEntrarMercado", DesejaEntrarMercado, Need::Required);
  v.field("CanvasDesejaPastelaria", CanvasDesejaPastelaria, Need::Required);
  v.field("CanvasDoPastelaria", CanvasDoPastelaria, Need::Required);
  v.field("IconePastelaria", IconePastelaria, Need::Required);
  v.field("DesejaEntrarPastelaria", DesejaEntrarPastelaria, Need::Required);
  v.field("CanvasDesejaPipoca", CanvasDesejaPipoca, Need::Required);
  v.field("CanvasDoPipoca", CanvasDoPipoca, Need::Required);
  v.field("IconePipoca", IconePipoca, Need::Required);
  v.field("DesejaEntrarPipoca", DesejaEntrarPipoca, Need::Required);
  v.field("CanvasDesejaBar", CanvasDesejaBar, Need::Required);
  v.field("CanvasDoBar", CanvasDoBar, Need::Required);
  v.field("IconeBar", IconeBar, Need::Required);
  v.field("DesejaEntrarBar", DesejaEntrarBar, Need::Required);
  v.field("CanvasDesejaBarExpansao", CanvasDesejaBarExpansao, Need::Required);
  v.field("CanvasDoBarExpansao", CanvasDoBarExpansao, Need::Required);
  v.field("IconeBarExpansao", IconeBarExpansao, Need::Required);
  v.field("DesejaEntrarBarExpansao", DesejaEntrarBarExpansao, Need::Required);
  // Optional until the menus sell: a menu may still lack some of its buttons.
  for (std::size_t i = 0; i < food::kButtons.size(); ++i) v.field(food::kButtons[i].field, foodButtons[i]);
  v.field("Cam", Cam, Need::Required);
  v.field("StartStop", StartStop, Need::Required);
  v.field("IconePostoCombustivel2", IconePostoCombustivel2, Need::Required);
  v.field("IconePostoCombustivel3", IconePostoCombustivel3, Need::Required);
  // Optional until the job posts stand in the city.
  v.field("DesejaEntrarMotorista", DesejaEntrarMotorista);
  v.field("DesejaEntrarViatura", DesejaEntrarViatura);
  v.field("DesejaEntrarCaminhao", DesejaEntrarCaminhao);
  v.field("DesejaEntrarAmbulancia", DesejaEntrarAmbulancia);
  v.field("DesejaEntrarBombeiro", DesejaEntrarBombeiro);
}

template <std::size_t... Items>
void Personagem_Funcoes::foodOperations(vg::Operations<Personagem_Funcoes>& ops, std::index_sequence<Items...>) {
  (ops(food::kItems[Items], &Personagem_Funcoes::buy<Items>), ...);
}

void Personagem_Funcoes::operations(vg::Operations<Personagem_Funcoes>& ops) {
  using P = Personagem_Funcoes;
  ops("AbreBanco", &P::AbreBanco);
  ops("AbreAutoEscola", &P::AbreAutoEscola);
  ops("AbreConcessionaria", &P::AbreConcessionaria);
  ops("AbreRoupas", &P::AbreRoupas);
  ops("AbreRoupas2", &P::AbreRoupas2);
  ops("AbreBarbearia", &P::AbreBarbearia);
  ops("AbreBarbearia2", &P::AbreBarbearia2);
  ops("AbreMercado", &P::AbreMercado);
  ops("AbrePastelaria", &P::AbrePastelaria);
  ops("AbrePipoca", &P::AbrePipoca);
  ops("AbreBar", &P::AbreBar);
  ops("AbreBar2", &P::AbreBar2);
  ops("FechaBanco", &P::FechaBanco);
  ops("FechaAutoEscola", &P::FechaAutoEscola);
  ops("FechaConcessionaria", &P::FechaConcessionaria);
  ops("FechaRoupas", &P::FechaRoupas);
  ops("FechaBarbearia", &P::FechaBarbearia);
  ops("FechaMercado", &P::FechaMercado);
  ops("FechaPastelaria", &P::FechaPastelaria);
  ops("FechaPipoca", &P::FechaPipoca);
  ops("FechaBar", &P::FechaBar);
  ops("FechaBar2", &P::FechaBar2);
  ops("IniciaAutoEscol", &P::IniciaAutoEscol);
  ops("AbreEmpregoMotorista", &P::AbreEmpregoMotorista);
  ops("AbreEmpregoViatura", &P::AbreEmpregoViatura);
  ops("AbreEmpregoCaminhao", &P::AbreEmpregoCaminhao);
  ops("AbreEmpregoAmbulancia", &P::AbreEmpregoAmbulancia);
  ops("AbreEmpregoBombeiro", &P::AbreEmpregoBombeiro);
  foodOperations(ops, std::make_index_sequence<food::kItems.size()>{});
}

void Personagem_Funcoes::start() {
  // A handler no longer runs once the hub is gone.
  const vg::Ref<Personagem_Funcoes> self(this);
  auto bind = [&self](vg::Ref<vg::Button>& button, auto handler) {
    if (!button) return;  // an optional button the scene does not have yet
    button->onClick.addListener([self, handler] {
      if (Personagem_Funcoes* hub = self.get()) handler(*hub);
    });
  };
  auto op = [](void (Personagem_Funcoes::*fn)()) { return [fn](Personagem_Funcoes& hub) { (hub.*fn)(); }; };

  using P = Personagem_Funcoes;
  bind(IniciaAutoEscola, op(&P::IniciaAutoEscol));
  bind(DesejaEntrarBanco, op(&P::AbreBanco));
  bind(DesejaEntrarMercado, op(&P::AbreMercado));
  bind(DesejaEntrarPastelaria, op(&P::AbrePastelaria));
  bind(DesejaEntrarPipoca, op(&P::AbrePipoca));
  bind(DesejaEntrarBar, op(&P::AbreBar));
  bind(DesejaEntrarConcessionaria, op(&P::AbreConcessionaria));
  bind(DesejaEntrarAutoEscola, op(&P::AbreAutoEscola));
  bind(DesejaEntrarRoupa, op(&P::AbreRoupas));
  bind(DesejaEntrarRoupa2, op(&P::AbreRoupas2));
  bind(DesejaEntrarBarbearia, op(&P::AbreBarbearia));
  bind(DesejaEntrarBarbearia2, op(&P::AbreBarbearia2));
  // The second bar's enter button is left to the scene, which binds it to AbreBar2.
  bind(DesejaEntrarMotorista, op(&P::AbreEmpregoMotorista));
  bind(DesejaEntrarViatura, op(&P::AbreEmpregoViatura));
  bind(DesejaEntrarCaminhao, op(&P::AbreEmpregoCaminhao));
  bind(DesejaEntrarAmbulancia, op(&P::AbreEmpregoAmbulancia));
  bind(DesejaEntrarBombeiro, op(&P::AbreEmpregoBombeiro));
  for (std::size_t i = 0; i < food::kButtons.size(); ++i) {
    const std::size_t item = food::kButtons[i].item;
    bind(foodButtons[i], [item](Personagem_Funcoes& hub) { hub.ComprarComida(item); });
  }
}

void Personagem_Funcoes::AbreBanco() {
  show(CanvasDesejaBanco, false);
  show(IconeBanco, false);
  show(CanvasPersonagem, false);
  show(Banco, true);
}

void Personagem_Funcoes::AbreAutoEscola() {
  show(CanvasDesejaAutoEscola, false);
  show(IconeAutoEscola, false);
  TrigAutoEscola->setEnabled(false);  // its prompt does not hang on the icon
  show(CanvasPersonagem, false);
  show(AutoEscola, true);
}

void Personagem_Funcoes::AbreConcessionaria() {
  show(CanvasDesejaConcessionaria, false);
  show(IconeConcessionaria, false);
  show(CanvasConcessionaria, true);
  show(ObjetoConcessionaria, true);
  show(CanvasPersonagem, false);
  show(CameraExterna, false);
  show(CameraConcessionaria, true);
}

void Personagem_Funcoes::AbreRoupas() {
  show(CanvasDesejaLojaRoupa, false);
  show(IconeRoupa, false);
  show(RoupasCanvas, true);
  show(CanvasPersonagem, false);
  show(CameraExterna, false);
  show(CameraLoja, true);
}

void Personagem_Funcoes::AbreRoupas2() {
  show(CanvasDesejaLojaRoupa2, false);
  show(IconeRoupa2, false);
  show(RoupasCanvas, true);
  show(CanvasPersonagem, false);
  show(CameraExterna, false);
  show(CameraLoja, true);
}

// The barbers switch the on-foot camera off and no other on: the chair they show holds the
// view of the chair.
void Personagem_Funcoes::AbreBarbearia() {
  DinheiroInsuficiente->sprite = Barber1;
  show(CadeiraBarbearia, true);
  show(CanvasDesejaBarbearia, false);
  show(IconeBarbearia, false);
  show(BarbeariaCanvas, true);
  show(CanvasPersonagem, false);
  show(CameraExterna, false);
  Barbearia->text = kBarber1Caption;
}

void Personagem_Funcoes::AbreBarbearia2() {
  DinheiroInsuficiente->sprite = Barber2;
  show(CadeiraBarbearia2, true);
  show(CanvasDesejaBarbearia2, false);
  show(IconeBarbearia2, false);
  show(BarbeariaCanvas, true);
  show(CanvasPersonagem, false);
  show(CameraExterna, false);
  Barbearia->text = kBarber2Caption;
}

void Personagem_Funcoes::AbreMercado() {
  show(CanvasDesejaMercado, false);
  show(IconeMercado, false);
  show(CanvasDoMercado, true);
  show(CanvasPersonagem, false);
}

void Personagem_Funcoes::AbrePastelaria() {
  show(CanvasDesejaPastelaria, false);
  show(IconePastelaria, false);
  show(CanvasDoPastelaria, true);
  show(CanvasPersonagem, false);
}

void Personagem_Funcoes::AbrePipoca() {
  show(CanvasDesejaPipoca, false);
  show(IconePipoca, false);
  show(CanvasDoPipoca, true);
  show(CanvasPersonagem, false);
}

void Personagem_Funcoes::AbreBar() {
  show(CanvasDesejaBar, false);
  show(IconeBar, false);
  show(CanvasDoBar, true);
  show(CanvasPersonagem, false);
}

void Personagem_Funcoes::AbreBar2() {
  show(CanvasDesejaBarExpansao, false);
  show(IconeBarExpansao, false);
  show(CanvasDoBarExpansao, true);
  show(CanvasPersonagem, false);
}

// Closing puts back what opening took away: the HUD, the icon (and with it the prompt, whose
// trigger stands under the icon; the driving school's is enabled again) and the on-foot
// camera where the place had its own view.
void Personagem_Funcoes::FechaBanco() {
  show(Banco, false);
  show(IconeBanco, true);
  show(CanvasPersonagem, true);
}

void Personagem_Funcoes::FechaAutoEscola() {
  show(AutoEscola, false);
  show(IconeAutoEscola, true);
  TrigAutoEscola->setEnabled(true);
  show(CanvasPersonagem, true);
}

void Personagem_Funcoes::FechaConcessionaria() {
  show(CanvasConcessionaria, false);
  show(ObjetoConcessionaria, false);
  show(CameraConcessionaria, false);
  show(IconeConcessionaria, true);
  show(CanvasPersonagem, true);
  show(CameraExterna, true);
}

// The two clothes shops share their canvas and camera, so one close serves both.
void Personagem_Funcoes::FechaRoupas() {
  show(RoupasCanvas, false);
  show(CameraLoja, false);
  show(IconeRoupa, true);
  show(IconeRoupa2, true);
  show(CanvasPersonagem, true);
  show(CameraExterna, true);
}

// Likewise the barbers: both chairs go, both icons come back.
void Personagem_Funcoes::FechaBarbearia() {
  show(BarbeariaCanvas, false);
  show(CadeiraBarbearia, false);
  show(CadeiraBarbearia2, false);
  show(IconeBarbearia, true);
  show(IconeBarbearia2, true);
  show(CanvasPersonagem, true);
  show(CameraExterna, true);
}

void Personagem_Funcoes::FechaMercado() {
  show(CanvasDoMercado, false);
  show(IconeMercado, true);
  show(CanvasPersonagem, true);
}

void Personagem_Funcoes::FechaPastelaria() {
  show(CanvasDoPastelaria, false);
  show(IconePastelaria, true);
  show(CanvasPersonagem, true);
}

void Personagem_Funcoes::FechaPipoca() {
  show(CanvasDoPipoca, false);
  show(IconePipoca, true);
  show(CanvasPersonagem, true);
}

void Personagem_Funcoes::FechaBar() {
  show(CanvasDoBar, false);
  show(IconeBar, true);
  show(CanvasPersonagem, true);
}

void Personagem_Funcoes::FechaBar2() {
  show(CanvasDoBarExpansao, false);
  show(IconeBarExpansao, true);
  show(CanvasPersonagem, true);
}

void Personagem_Funcoes::IniciaAutoEscol() {
  // 1. A clear road for the run, and no traffic coming back onto it.
  if (auto* manager = world().findObjectOfType<vg::TrafficManager>(true)) {
    if (manager->isActiveAndEnabled()) {
      manager->clearTrafficAround(Desativa->transform().position(), 2 * distanceToRemove);
      manager->setEnabled(false);
    }
  } else {
    log().error("Personagem_Funcoes on " + gameObject().path() + ": the scene has no traffic manager to clear");
  }
  // 2 to 4. The camera behind the car, no traffic lights, no trailer on the hitch.
  Cameras->mode = "ThirdPerson";
  show(Semaforos, false);
  JointCarreta->connectedBody = vg::ObjectRef(&Empty->gameObject());
  // 5, 6. The map and the HUD show only the run.
  for (const vg::ObjectRef* o : {&IconeConcessionaria, &IconeBarbearia, &IconePostoCombustivel, &IconePostoCombustivel2,
                                 &IconePostoCombustivel3, &IconeLojaRoupa, &ColisorDesativa, &IconeDesativa})
    show(*o, false);
  for (const vg::ObjectRef* o : {&DesativaGPS, &DesativaCombustivel, &DesativaFome, &DesativaDinheiro, &DesativaPause,
                                 &DesativaMinimapa, &DesativaOcultaHud, &DesativaEntrarSair, &DesativaVidros, &DesativaClima})
    show(*o, false);
  // 7, 8. The run comes, the own car and its trailer go, the menu closes.
  show(SistemaAutoEscola, true);
  show(CanvasPersonagem, true);
  show(Carro, false);
  show(ColliderCarretinha, true);
  show(CarretinhaVeh, false);
  show(AutoEscola, false);
  // 9, 10. The car's own buttons go; the camera and engine buttons move up.
  AbrePortaMalas->setEnabled(false);
  FechaPortaMalas->setEnabled(false);
  Music->setEnabled(false);
  Cam->anchoredPosition = kCamDuringRun;
  StartStop->anchoredPosition = kStartStopDuringRun;
}

}  // namespace game
