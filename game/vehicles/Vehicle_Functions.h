#pragma once
// The player's own car as the game sees it: fuel (restored, saved, shown, emergency fuel),
// speed read-outs, getting out and back in, horn, windows, the GPS map, the climate panel,
// the workshop opener, the day and night looks, the night lights in heavy rain, and the
// standard wheels hidden under a bought wheel set. The car kit drives the car.
#include <string>
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/Boarding.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

class Vehicle_Functions : public vg::Component {
  VG_COMPONENT(Vehicle_Functions)
 public:
  vg::Ref<vg::VehicleController> Controlador;
  vg::ObjectRef CameraVeiculo;
  vg::ObjectRef Veiculo;
  vg::Ref<vg::Material> SkinVeiculo;  // "SkinVeículo"
  vg::Ref<vg::Material> Roda;
  std::string RodaLimpa;
  vg::ObjectRef VidrosAbertos, VidrosFechados;
  vg::Ref<vg::AudioSource> Buzina;
  vg::RefArray<vg::Text> Velocidades;
  std::string Standard, MobileDiffuse;
  vg::Ref<vg::Light> F1;
  vg::ObjectRef FIluminado;
  vg::ObjectRef ParteSkins;
  vg::Vec3 RotOficina{};
  vg::ObjectRef IconeOficina, CamOficina, PersonOficina, Oficina;
  vg::ObjectRef CanvasPerson;
  vg::Ref<vg::TrafficComponent> Traffic;
  vg::Ref<vg::Button> DesativaPersonInterno, Sair, Entrar;
  vg::ObjectRef Personagem;
  vg::ObjectRef PersonagemInterno;
  vg::Ref<vg::Renderer> Person;
  vg::ObjectRef PositionVehicle;
  vg::Ref<vg::Button> AtivaGPS;
  vg::ObjectRef CanvasGPS, CameraGPS;
  vg::Ref<vg::Button> BTNVidros, BTNHorn, AtivaClima;
  vg::ObjectRef GPS, SPEED, Combustivel, Sono;
  vg::ObjectRef CanvasClima;
  vg::Ref<vg::Image> Musica;
  vg::ObjectRef CanvasDesejaOficina;
  vg::Ref<vg::Button> EntrarOficina;
  vg::ObjectRef CanvasVeiculo;
  vg::ObjectRef CanvasPersonagem, AvisoCombustivel;
  vg::ObjectRef CombustivelEmergencial;
  vg::Ref<vg::Button> CombustivelEmer1, COmbustivelEmer2;
  vg::Ref<vg::Image> Barra_Combustivel;  // "Barra_Combustível"
  vg::Ref<vg::Text> TextoFuel;
  std::string NomeParaSalvar;
  int TempoParaSalvar = 0;
  float CurrentFuel = 0;
  std::vector<vg::ObjectRef> RodasOriginais;
  vg::ObjectRef RodaEsp1, RodaEsp2, RodaOrbit, RodaBBS;
  bool EstaDesativada = false;
  vg::ObjectRef LuzesNight;
  vg::Ref<vg::Material> Dia, Noite;
  vg::Ref<vg::Light> DiaLuz, NoiteLuz;
  vg::Color DiaFog{}, NoiteFog{};
  vg::Ref<vg::ReflectionProbe> ReflexoVeh, ReflexoAutoEscola, ReflexoOnibus, ReflexoViatura, ReflexoCaminhao;
  std::string DiaCube, NoiteCube;
  vg::Ref<vg::Button> DiaButton, NightButton;
  vg::ObjectRef SomDia, SomNoite;
  vg::Vec3 PosCamera{};
  vg::Ref<vg::Image> BarraFome, Fome, Celular, EntraVeiculo, EntraVeiculoAutoEscola, EntraVeiculoCaminhao,
      EntraVeiculoOnibus, EntraVeiculoViatura;
  vg::Color BotaoBranco{}, BotaoPreto{};
  vg::Ref<vg::Text> TextoClimatico;
  vg::Ref<vg::Text> TextoHorario;
  vg::Ref<vg::Light> DirectionalLightSol;
  vg::ObjectRef Som1, Som2, Som3;
  vg::Ref<vg::Button> Som;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<Vehicle_Functions>& ops);
  void awake() override;
  void start() override;
  void update() override;

  // Button handlers, bound at start in this order.
  void AtivaGPSMenu();
  void CombustivelEmergencialVeiculoPago();  // +10 litres for 500 reais, without a check
  void CombustivelEmergencialVeiculoADS();   // +10 litres, an advert's reward
  void AbreOficina();
  void AtivaDesativaMotorista();
  void SairVeiculo();
  void EntrarVeiculo();
  void AbreVidros();
  void BuzinaSound();
  void AbreClima();
  void AtivouDia();
  void AtivouNoite();

  void SaveFuel();
  void RodaEsportiva1();
  void RodaEsportiva2();
  void Orbital();
  void BBS();
  vg::Sequence DesativaSkin();

  // The liters the emergency fuel adds and the price of the paid one.
  static constexpr float kEmergencyLitres = 10;
  static constexpr float kEmergencyPrice = 500;

 private:
  struct Look;
  void applyLook(const Look& look);
  void setReflections(const std::string& cubeMap);
  void hideOriginalWheelsUnder(const vg::ObjectRef& wheelSet);
  vg::Boarding boarding() const;  // getting in and out, as every vehicle does
};

}  // namespace game
