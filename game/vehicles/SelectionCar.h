#pragma once
// The garage: shows one of fourteen cars with its price, steps through them, buys the shown
// car, and for ten of them offers a free-offer button while the device is online. An owned
// car shows its drive button in place of its buy and free-offer buttons.
#include <array>
#include <string>
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"
#include "game/vehicles/BrowseCursorCheck.h"
#include "game/vehicles/CheckConnection.h"

namespace game {

class SelectionCar : public vg::Component {
  VG_COMPONENT(SelectionCar)
 public:
  static constexpr int kCars = 14;        // the garage sells Carro1 … Carro14
  static constexpr int kFreeOffers = 10;  // free-offer button and watcher pairs

  // One garage car (car n is bought by the operation "ComprarVeiculo<n>"): the free offer it
  // has (or -1) and whether a price of exactly 0 takes it whatever the balance (the free
  // starter cars).
  struct Car {
    int freeOffer;
    bool freeWhenPriceZero;
  };
  static constexpr std::array<Car, kCars> kCarTable{{
      {-1, true}, {-1, true}, {0, false}, {1, false}, {2, false}, {-1, false}, {3, false},
      {-1, false}, {4, false}, {5, false}, {6, false}, {7, false}, {8, false}, {9, false},
  }};

  vg::ObjectRef BotaoProximo;
  vg::ObjectRef BotaoAnterior;
  std::vector<vg::ObjectRef> Veiculos;              // per car index 0…13
  vg::RefArray<CheckConnection> Conexao;            // per free offer 0…9
  std::vector<vg::ObjectRef> BotoesComprar;         // per car index
  std::vector<vg::ObjectRef> DinheiroInsuficiente;  // per car index
  std::vector<vg::ObjectRef> DesejaComrpar;         // confirmation panels; the garage does not use them
  std::vector<vg::ObjectRef> BotaoGratis;           // per free offer
  std::vector<float> ValorCarros;                   // price in reais per car index
  std::vector<vg::ObjectRef> BotaoComecar;          // drive button per car index ("BotaoComeçar")
  float QuantidadeVeiculos = 0;                     // the highest car index that can be shown
  vg::Ref<vg::Text> ValorVeiculos;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<SelectionCar>& ops);
  void start() override;
  void update() override;

  void Proximo();
  void Anterior();
  // What the buy buttons do: car `numero` (1…14), registered as "ComprarVeiculo<numero>".
  void ComprarVeiculo(int numero);
  // What a free-offer button does: car `numero` (1…14) becomes owned, as a purchase makes it.
  void GanharCarro(int numero);

 private:
  BrowseCursorCheck cursorCheck_;
};

}  // namespace game
