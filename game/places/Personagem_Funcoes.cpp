#include "game/places/Personagem_Funcoes.h"

#include <utility>

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/World.h"
#include "game/platform/ui/BindClick.h"
#include "game/platform/traffic/Traffic.h"

namespace game {
namespace {

void show(const vg::ObjectRef& o, bool on) { o->setActive(on); }

}  // namespace

void Personagem_Funcoes::fields(vg::FieldVisitor& v) {
  v.field("DinheiroInsuficiente", DinheiroInsuficiente);
  v.field("CanvasPersonagem", CanvasPersonagem);
  v.field("CameraExterna", CameraExterna);
  v.field("CanvasDesejaBanco", CanvasDesejaBanco);
  v.field("DesejaEntrarBanco", DesejaEntrarBanco);
  v.field("IconeBanco", IconeBanco);
  v.field("Banco", Banco);
  v.field("CanvasDesejaConcessionaria", CanvasDesejaConcessionaria);
  v.field("DesejaEntrarConcessionaria", DesejaEntrarConcessionaria);
  v.field("IconeConcessionaria", IconeConcessionaria);
  v.field("CanvasConcessionaria", CanvasConcessionaria);
  v.field("ObjetoConcessionaria", ObjetoConcessionaria);
  v.field("CameraConcessionaria", CameraConcessionaria);
  v.field("Carro", Carro);
  v.field("Cameras", Cameras);
  v.field("Desativa", Desativa);
  v.field("distanceToRemove", distanceToRemove);
  v.field("SistemaAutoEscola", SistemaAutoEscola);
  v.field("CanvasDesejaAutoEscola", CanvasDesejaAutoEscola);
  v.field("DesejaEntrarAutoEscola", DesejaEntrarAutoEscola);
  v.field("IconeAutoEscola", IconeAutoEscola);
  v.field("TrigAutoEscola", TrigAutoEscola);
  v.field("AutoEscola", AutoEscola);
  v.field("IniciaAutoEscola", IniciaAutoEscola);
  v.field("CarretinhaVeh", CarretinhaVeh);
  v.field("ColliderCarretinha", ColliderCarretinha);
  v.field("JointCarreta", JointCarreta);
  v.field("Empty", Empty);
  v.field("Semaforos", Semaforos);
  v.field("IconePostoCombustivel", IconePostoCombustivel);
  v.field("IconeLojaRoupa", IconeLojaRoupa);
  v.field("DesativaCombustivel", DesativaCombustivel);
  v.field("DesativaFome", DesativaFome);
  v.field("DesativaDinheiro", DesativaDinheiro);
  v.field("DesativaGPS", DesativaGPS);
  v.field("DesativaPause", DesativaPause);
  v.field("DesativaMinimapa", DesativaMinimapa);
  v.field("DesativaOcultaHud", DesativaOcultaHud);
  v.field("DesativaEntrarSair", DesativaEntrarSair);
  v.field("DesativaVidros", DesativaVidros);
  v.field("DesativaClima", DesativaClima);
  v.field("ColisorDesativa", ColisorDesativa);
  v.field("IconeDesativa", IconeDesativa);
  v.field("AbrePortaMalas", AbrePortaMalas);
  v.field("FechaPortaMalas", FechaPortaMalas);
  v.field("Music", Music);
  v.field("CanvasDesejaLojaRoupa", CanvasDesejaLojaRoupa);
  v.field("RoupasCanvas", RoupasCanvas);
  v.field("IconeRoupa", IconeRoupa);
  v.field("CameraLoja", CameraLoja);
  v.field("DesejaEntrarRoupa", DesejaEntrarRoupa);
  v.field("CanvasDesejaLojaRoupa2", CanvasDesejaLojaRoupa2);
  v.field("IconeRoupa2", IconeRoupa2);
  v.field("DesejaEntrarRoupa2", DesejaEntrarRoupa2);
  v.field("CadeiraBarbearia", CadeiraBarbearia);
  v.field("CanvasDesejaBarbearia", CanvasDesejaBarbearia);
  v.field("BarbeariaCanvas", BarbeariaCanvas);
  v.field("IconeBarbearia", IconeBarbearia);
  v.field("DesejaEntrarBarbearia", DesejaEntrarBarbearia);
  v.field("Barber1", Barber1);
  v.field("Barbearia", Barbearia);
  v.field("CadeiraBarbearia2", CadeiraBarbearia2);
  v.field("CanvasDesejaBarbearia2", CanvasDesejaBarbearia2);
  v.field("IconeBarbearia2", IconeBarbearia2);
  v.field("DesejaEntrarBarbearia2", DesejaEntrarBarbearia2);
  v.field("Barber2", Barber2);
  v.field("CanvasDesejaMercado", CanvasDesejaMercado);
  v.field("CanvasDoMercado", CanvasDoMercado);
  v.field("IconeMercado", IconeMercado);
  v.field("DesejaEntrarMercado", DesejaEntrarMercado);
  v.field("CanvasDesejaPastelaria", CanvasDesejaPastelaria);
  v.field("CanvasDoPastelaria", CanvasDoPastelaria);
  v.field("IconePastelaria", IconePastelaria);
  v.field("DesejaEntrarPastelaria", DesejaEntrarPastelaria);
  v.field("CanvasDesejaPipoca", CanvasDesejaPipoca);
  v.field("CanvasDoPipoca", CanvasDoPipoca);
  v.field("IconePipoca", IconePipoca);
  v.field("DesejaEntrarPipoca", DesejaEntrarPipoca);
  v.field("CanvasDesejaBar", CanvasDesejaBar);
  v.field("CanvasDoBar", CanvasDoBar);
  v.field("IconeBar", IconeBar);
  v.field("DesejaEntrarBar", DesejaEntrarBar);
  v.field("CanvasDesejaBarExpansao", CanvasDesejaBarExpansao);
  v.field("CanvasDoBarExpansao", CanvasDoBarExpansao);
  v.field("IconeBarExpansao", IconeBarExpansao);
  v.field("DesejaEntrarBarExpansao", DesejaEntrarBarExpansao);
  // Optional until the menus sell: a menu may still lack some of its buttons.
  for (std::size_t i = 0; i < food::kButtons.size(); ++i) v.field(food::kButtons[i].field, foodButtons[i], vg::Optional);
  v.field("Cam", Cam);
  v.field("StartStop", StartStop);
  v.field("IconePostoCombustivel2", IconePostoCombustivel2);
  v.field("IconePostoCombustivel3", IconePostoCombustivel3);
  // Optional until the job posts stand in the city.
  v.field("DesejaEntrarMotorista", DesejaEntrarMotorista, vg::Optional);
  v.field("DesejaEntrarViatura", DesejaEntrarViatura, vg::Optional);
  v.field("DesejaEntrarCaminhao", DesejaEntrarCaminhao, vg::Optional);
  v.field("DesejaEntrarAmbulancia", DesejaEntrarAmbulancia, vg::Optional);
  v.field("DesejaEntrarBombeiro", DesejaEntrarBombeiro, vg::Optional);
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
  for (std::size_t item = 0; item < food::kItems.size(); ++item)
    ops.add(food::kItems[item], [item](P& hub) { hub.ComprarComida(item); });
}

void Personagem_Funcoes::start() {
  // A handler no longer runs once the hub is gone; an optional button the scene does not
  // have yet binds nothing.
  auto bind = [this](vg::Ref<vg::Button>& button, auto handler) { vg::bindClick(button, *this, handler); };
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
