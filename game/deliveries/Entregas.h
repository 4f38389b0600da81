#pragma once
// The deliveries with the own car: five suppliers offer nineteen contracts, the rows of
// entregas::kContracts. A contract button starts its delivery (the town goes quiet through
// the delivery set, the destination, its GPS route and the cargo come on); at the
// destination the player walks into the finish trigger and presses the plain or the doubled
// finish, which ends the delivery and then pays the contract's fee or twice it. Nothing of a
// running delivery is stored; the trips counter "Entregas" is read at start and written back
// at every finish.
#include <array>

#include "game/deliveries/Contratos.h"
#include "game/places/DeliveryPointsOfInterest.h"
#include "game/platform/Component.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/render/Animator.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class Entregas : public vg::Component {
  VG_COMPONENT(Entregas)
 public:
  // The delivery set of the busy switch: the GPS menu, the hitch control, the places, the
  // suppliers, the GPS menu's place targets and the job posts.
  vg::Ref<DeliveryPointsOfInterest> PontosEntrega;
  std::array<vg::ObjectRef, entregas::kSuppliers.size()> menus;  // under the rows' menu names
  std::array<entregas::DestinationRefs, entregas::kDestinations.size()> destinations;
  std::array<entregas::CargoRefs, entregas::kCargos.size()> cargos;
  std::array<entregas::ContractRefs, entregas::kContracts.size()> contracts;

  vg::ObjectRef AvisoSairVeiculo;
  vg::ObjectRef AvisoEntrega;
  vg::Ref<vg::Animator> AnimAviso;
  vg::Ref<vg::AudioSource> Notificacao;
  vg::ObjectRef DinheiroRecebido;
  vg::Ref<vg::Text> TextDinheiroRecebido;

  int ViagensRealizadas = 0;
  float TempoTransferencia = 3;  // seconds the transfer notice shows
  float TempoAvisoDinheiro = 0;  // not read: the paid notice shows for kPaidSeconds

  static constexpr const char* kTripsKey = "Entregas";
  static constexpr float kHintSeconds = 10;
  static constexpr float kPaidSeconds = 5;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<Entregas>& ops);
  void start() override;

  // Contract `c` of entregas::kContracts starts and finishes, as its two operations do.
  void Comecou(std::size_t c);
  void Terminou(std::size_t c);
  // Fee `f` of entregas::kFees is paid, plain or doubled, as its pay operations do.
  void Paga(std::size_t f, bool doubled);

  vg::Sequence TransferenciaTempo(float tempo);
  vg::Sequence AnimAvisoMenu();
  vg::Sequence TmpDinheiroRecebido();

 private:
  void destinationOn(std::size_t d, bool on);
  void pairShown(std::size_t c, bool on);
};

}  // namespace game
