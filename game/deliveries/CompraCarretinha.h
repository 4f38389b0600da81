#pragma once
// The trailer shop: the car stops at its prompt, the player enters, and buys the trailer
// for R$ 10000 once. The purchase is kept in the save ("CarretinhaComprada"), so an owner
// finds the trailer at the shop after a restart and is never charged again: buying again
// only fetches the trailer back to the shop, unhitched.
#include "game/platform/Component.h"
#include "game/platform/Math.h"
#include "game/platform/Physics.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"

namespace game {

class CompraCarretinha : public vg::Component {
  VG_COMPONENT(CompraCarretinha)
 public:
  vg::Vec3 PosicaoLoja{};    // "PosiçãoLoja": where a bought trailer is placed
  vg::Vec3 PosicaoGaragem{};  // "PosiçãoGaragem": where a trailer not owned stands
  vg::Vec3 RotateLoja{}, RotateGaragem{};  // Euler degrees
  float TempoCarregamento = 0;  // not read
  vg::ObjectRef CanvasVeiculo, CameraVeiculo, ColisorCarreta;
  vg::Ref<vg::Button> EntrarLojaCarretas, ComprarCarreta, SairLojaCarretas;
  vg::ObjectRef CanvasCarretas, AvisoCarretaComprada, DesejaEntrarLojaCarretas, DinheiroInsuficiente,
      IconeLojaCarretas, Carreta, CarretaEstatica;
  // The hitch, released before the trailer is moved: a hitched one would snap back behind the car.
  vg::Ref<vg::TrailerCoupling> JointCarreta;
  vg::Ref<vg::Rigidbody> Empty;

  static constexpr float kPrice = 10000;
  static constexpr const char* kOwnedKey = "CarretinhaComprada";
  static constexpr float kNoticeSeconds = 8;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<CompraCarretinha>& ops);
  void start() override;

  void AbreCarretas();
  void CompraCarretas();
  void FechaCarretas();
  vg::Sequence AvisCarreta(float tempo);  // the argument is not read: the notice shows 8 s
  bool owned() const;

 private:
  void placeAtShop();
  void leaveShop(bool iconShown);
};

}  // namespace game
