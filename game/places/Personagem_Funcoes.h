#pragma once
// The hub of the player on foot: it holds the places of the city that can be entered and
// the HUD, binds the enter buttons of the places' prompts when the scene starts, opens a
// place (its prompt and map icon go, the on-foot HUD goes, the place's canvas or interior
// comes, and for some the place's camera takes over) and closes it again from the place's
// own close button. It also starts a driving-school run, and binds the job sign-up and
// food buttons of the job posts and food places.
#include <array>
#include <string>

#include "game/places/FoodMenu.h"
#include "game/places/OffCanvasPERSON.h"
#include "game/platform/Component.h"
#include "game/platform/Physics.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"

namespace game {

class Personagem_Funcoes : public vg::Component {
  VG_COMPONENT(Personagem_Funcoes)
 public:
  vg::Ref<vg::Image> DinheiroInsuficiente;  // the barber canvas's insufficient-money picture
  vg::ObjectRef CanvasPersonagem;           // the on-foot HUD
  vg::ObjectRef CameraExterna;              // the on-foot camera

  vg::ObjectRef CanvasDesejaBanco;
  vg::Ref<vg::Button> DesejaEntrarBanco;
  vg::ObjectRef IconeBanco, Banco;

  vg::ObjectRef CanvasDesejaConcessionaria;
  vg::Ref<vg::Button> DesejaEntrarConcessionaria;
  vg::ObjectRef IconeConcessionaria, CanvasConcessionaria, ObjetoConcessionaria, CameraConcessionaria;

  // The driving school's start.
  vg::ObjectRef Carro;
  vg::Ref<vg::VehicleCamera> Cameras;
  vg::ObjectRef Desativa;  // centre of the area cleared of traffic
  float distanceToRemove = 150;
  vg::ObjectRef SistemaAutoEscola;
  vg::ObjectRef CanvasDesejaAutoEscola;
  vg::Ref<vg::Button> DesejaEntrarAutoEscola;
  vg::ObjectRef IconeAutoEscola;
  vg::Ref<OffCanvasPERSON> TrigAutoEscola;
  vg::ObjectRef AutoEscola;  // the driving-school menu
  vg::Ref<vg::Button> IniciaAutoEscola;
  vg::ObjectRef CarretinhaVeh, ColliderCarretinha;
  vg::Ref<vg::TrailerCoupling> JointCarreta;
  vg::Ref<vg::Rigidbody> Empty;  // the anchor the hitch holds when no trailer is hitched
  vg::ObjectRef Semaforos;
  vg::ObjectRef IconePostoCombustivel, IconeLojaRoupa;
  vg::ObjectRef DesativaCombustivel, DesativaFome, DesativaDinheiro, DesativaGPS, DesativaPause, DesativaMinimapa,
      DesativaOcultaHud, DesativaEntrarSair, DesativaVidros, DesativaClima;
  vg::ObjectRef ColisorDesativa, IconeDesativa;
  vg::Ref<vg::Image> AbrePortaMalas, FechaPortaMalas, Music;

  // The clothes shops share one shop canvas and one camera.
  vg::ObjectRef CanvasDesejaLojaRoupa, RoupasCanvas, IconeRoupa, CameraLoja;
  vg::Ref<vg::Button> DesejaEntrarRoupa;
  vg::ObjectRef CanvasDesejaLojaRoupa2, IconeRoupa2;
  vg::Ref<vg::Button> DesejaEntrarRoupa2;

  // The barbers share one canvas and caption; each has its own chair and picture.
  vg::ObjectRef CadeiraBarbearia, CanvasDesejaBarbearia, BarbeariaCanvas, IconeBarbearia;
  vg::Ref<vg::Button> DesejaEntrarBarbearia;
  std::string Barber1;
  vg::Ref<vg::Text> Barbearia;
  vg::ObjectRef CadeiraBarbearia2, CanvasDesejaBarbearia2, IconeBarbearia2;
  vg::Ref<vg::Button> DesejaEntrarBarbearia2;
  std::string Barber2;

  // The food places: prompt, menu, icon, enter button.
  vg::ObjectRef CanvasDesejaMercado, CanvasDoMercado, IconeMercado;
  vg::Ref<vg::Button> DesejaEntrarMercado;
  vg::ObjectRef CanvasDesejaPastelaria, CanvasDoPastelaria, IconePastelaria;
  vg::Ref<vg::Button> DesejaEntrarPastelaria;
  vg::ObjectRef CanvasDesejaPipoca, CanvasDoPipoca, IconePipoca;
  vg::Ref<vg::Button> DesejaEntrarPipoca;
  vg::ObjectRef CanvasDesejaBar, CanvasDoBar, IconeBar;
  vg::Ref<vg::Button> DesejaEntrarBar;
  vg::ObjectRef CanvasDesejaBarExpansao, CanvasDoBarExpansao, IconeBarExpansao;
  vg::Ref<vg::Button> DesejaEntrarBarExpansao;  // the scene binds it to AbreBar2

  std::array<vg::Ref<vg::Button>, food::kButtons.size()> foodButtons;  // under the names of food::kButtons

  vg::Ref<vg::RectTransform> Cam, StartStop;
  vg::ObjectRef IconePostoCombustivel2, IconePostoCombustivel3;

  // The job posts' sign-up buttons.
  vg::Ref<vg::Button> DesejaEntrarMotorista, DesejaEntrarViatura, DesejaEntrarCaminhao, DesejaEntrarAmbulancia,
      DesejaEntrarBombeiro;

  static constexpr const char* kBarber1Caption = "BARBEARIA DO PEVRIM";
  static constexpr const char* kBarber2Caption = "BARBEARIA TREVALO";
  static constexpr vg::Vec2 kCamDuringRun{-59, -57};
  static constexpr vg::Vec2 kStartStopDuringRun{-59, -159};

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<Personagem_Funcoes>& ops);
  void start() override;

  // The place openers.
  void AbreBanco();
  void AbreAutoEscola();
  void AbreConcessionaria();
  void AbreRoupas();
  void AbreRoupas2();
  void AbreBarbearia();
  void AbreBarbearia2();
  void AbreMercado();
  void AbrePastelaria();
  void AbrePipoca();
  void AbreBar();
  void AbreBar2();
  // Their undoing, for the close buttons on the places' canvases.
  void FechaBanco();
  void FechaAutoEscola();
  void FechaConcessionaria();
  void FechaRoupas();
  void FechaBarbearia();
  void FechaMercado();
  void FechaPastelaria();
  void FechaPipoca();
  void FechaBar();
  void FechaBar2();

  void IniciaAutoEscol();

  // The job sign-ups: bound here, their steps are not built yet.
  void AbreEmpregoMotorista() {}
  void AbreEmpregoViatura() {}
  void AbreEmpregoCaminhao() {}
  void AbreEmpregoAmbulancia() {}
  void AbreEmpregoBombeiro() {}
  // Buying an item of food::kItems: bound here, the purchase itself is not built yet.
  void ComprarComida(std::size_t /*item*/) {}
};

}  // namespace game
