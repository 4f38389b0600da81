#pragma once
// The workshop entered with the car: a main menu leading to skins and paint, wheels,
// suspension, repair and headlight colours, and the way out.
#include "game/platform/Component.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

class Oficina : public vg::Component {
  VG_COMPONENT(Oficina)
 public:
  static constexpr float kRepairPrice = 5000;

  vg::Ref<vg::VehicleController> Controlador;
  vg::ObjectRef ParteSkins, CanvasVeiculo;
  vg::Ref<vg::Renderer> PersonagemInterno;
  vg::Vec3 RotOficina{};
  vg::Ref<vg::AudioSource> SaindoOficina;
  vg::ObjectRef Oficinaa, CanvasInicio, CameraVeiculo, CamOficina, PersonOficina;
  vg::Ref<vg::Button> SairOficina;
  vg::ObjectRef IconeOficina;
  vg::Ref<vg::Button> Skins;
  vg::ObjectRef AtivaSkins;
  vg::Ref<vg::Button> Rodas;
  vg::ObjectRef AtivaRodas, ModelsRoda;
  vg::Ref<vg::Button> Suspensao;  // "Suspensão"
  vg::ObjectRef AtivaSuspensao;   // "AtivaSuspensão"
  vg::Ref<vg::Button> RepararVeiculo;
  vg::ObjectRef AtivaReparo;
  vg::Ref<vg::Button> Luzes;
  vg::ObjectRef AtivaLuzes;
  vg::Ref<vg::Button> ConsertaVeiculo, ConsertaVeiculoADS;
  vg::Ref<vg::Light> FarolVeh1, FarolVeh2;
  vg::Ref<vg::Button> Azul, Verde, Amarelo, Vermelho, Roxo, Branco;
  vg::Color AzulC{0.2f, 0.4f, 1, 1}, VerdeC{0.2f, 1, 0.3f, 1}, AmareloC{1, 0.85f, 0.2f, 1}, VermelhoC{1, 0.1f, 0.1f, 1},
      RoxoC{0.6f, 0.2f, 0.9f, 1}, BrancoC{1, 1, 1, 1};

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<Oficina>& ops);
  void start() override;

  void FecharOficina();
  void AbreSkins();
  void AbreRodas();
  void AbreSuspensao();
  void AbreReparos();
  void AbreLuzes();
  void ConsertarVeiculo();     // 5000 reais, without a balance test
  void ConsertarVeiculoADS();  // free, an advert's reward
  void Farol(const vg::Color& c);
};

}  // namespace game
