#include "game/vehicles/SelectionCar.h"

#include "game/platform/Culture.h"
#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Store.h"
#include "game/state/DataGame.h"

namespace game {
namespace {

// The element at i, if the list has one and it is set.
vg::GameObject* element(const std::vector<vg::ObjectRef>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}
void showElement(const std::vector<vg::ObjectRef>& list, int i, bool active) {
  if (vg::GameObject* o = element(list, i)) o->setActive(active);
}
void enableWatcher(vg::RefArray<CheckConnection>& list, int i, bool enabled) {
  if (i >= 0 && i < static_cast<int>(list.size()) && list[i]) list[i]->setEnabled(enabled);
}

const std::array<std::string, SelectionCar::kCars>& storeKeys() {
  static const std::array<std::string, SelectionCar::kCars> keys = [] {
    std::array<std::string, SelectionCar::kCars> k;
    for (int n = 1; n <= SelectionCar::kCars; ++n) k[n - 1] = "Carro" + std::to_string(n);
    return k;
  }();
  return keys;
}

}  // namespace

void SelectionCar::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, BotaoProximo, BotaoAnterior, Veiculos, Conexao, BotoesComprar, DinheiroInsuficiente, DesejaComrpar,
               BotaoGratis, ValorCarros);
  v.field("BotaoComeçar", BotaoComecar);
  VG_FIELDS(v, QuantidadeVeiculos, ValorVeiculos);
}

void SelectionCar::operations(vg::Operations<SelectionCar>& ops) {
  ops("Proximo", &SelectionCar::Proximo);
  ops("Anterior", &SelectionCar::Anterior);
  for (int n = 1; n <= kCars; ++n)
    ops.add("ComprarVeiculo" + std::to_string(n), [n](SelectionCar& garage) { garage.ComprarVeiculo(n); });
  ops("GanharCarro", &SelectionCar::GanharCarro);
}

void SelectionCar::start() {
  // The garage is laid out for fourteen cars and ten free offers; a shorter list leaves
  // those cars without that part of their panel, and says so once.
  struct List {
    const char* name;
    std::size_t size;
    int needed;
  };
  const List lists[] = {{"Veiculos", Veiculos.size(), kCars},
                        {"BotoesComprar", BotoesComprar.size(), kCars},
                        {"DinheiroInsuficiente", DinheiroInsuficiente.size(), kCars},
                        {"ValorCarros", ValorCarros.size(), kCars},
                        {"BotaoComeçar", BotaoComecar.size(), kCars},
                        {"BotaoGratis", BotaoGratis.size(), kFreeOffers},
                        {"Conexao", Conexao.size(), kFreeOffers}};
  for (const List& l : lists)
    if (l.size < static_cast<std::size_t>(l.needed))
      log().error("SelectionCar on \"" + gameObject().path() + "\": " + l.name + " has " + std::to_string(l.size) +
                  " elements, the garage needs " + std::to_string(l.needed));
}

void SelectionCar::Proximo() { DataGame::SelectionIndexCar += 1; }
void SelectionCar::Anterior() { DataGame::SelectionIndexCar -= 1; }

void SelectionCar::ComprarVeiculo(int numero) {
  const int i = numero - 1;
  float& owned = DataGame::CarroFloat[i];
  // A car already owned is not sold again: the buy button is gone from the next frame on,
  // and a second press before that must not charge twice.
  if (owned == 1) return;
  if (i >= static_cast<int>(ValorCarros.size())) {
    log().error("SelectionCar: car " + std::to_string(numero) + " has no price in ValorCarros; nothing bought");
    return;
  }
  const float price = ValorCarros[i];
  const bool free = kCarTable[i].freeWhenPriceZero && price == 0;
  if (free || price <= DataGame::Result) {
    DataGame::Result -= price;
    owned = 1;
  } else {
    showElement(DinheiroInsuficiente, i, true);
  }
}

void SelectionCar::GanharCarro(int numero) {
  if (numero < 1 || numero > kCars) {
    log().error("SelectionCar.GanharCarro: there is no garage car " + std::to_string(numero) + " (1 to " +
                std::to_string(kCars) + ")");
    return;
  }
  DataGame::CarroFloat[numero - 1] = 1;
}

void SelectionCar::update() {
  const int shown = DataGame::SelectionIndexCar;

  // 1. Ownership reaches the store every frame while the garage is open.
  vg::KeyValueStore& s = store();
  for (int i = 0; i < kCars; ++i) s.setFloat(storeKeys()[i], DataGame::CarroFloat[i]);

  // 2. Only the shown car's model.
  for (const vg::ObjectRef& car : Veiculos)
    if (car) car->setActive(false);
  showElement(Veiculos, shown, true);

  // 3. No previous button at the first car, no next button at the last.
  BotaoAnterior->setActive(shown != 0);
  BotaoProximo->setActive(static_cast<float>(shown) != QuantidadeVeiculos);

  // 4. A float flag of exactly 1 is an ownership.
  for (int i = 0; i < kCars; ++i)
    if (DataGame::CarroFloat[i] == 1) DataGame::Carro[i] = true;

  // 5. The shown car's panel: its price, its buy button, its free offer if it has one.
  if (cursorCheck_.inRange(shown, kCars, log(), "SelectionCar", "garage cars")) {
    if (shown < static_cast<int>(ValorCarros.size()))
      ValorVeiculos->text = "R$ " + culture().floatText(ValorCarros[shown]);
    for (int i = 0; i < kCars; ++i) showElement(BotoesComprar, i, i == shown);
    const int offer = kCarTable[shown].freeOffer;
    for (int k = 0; k < kFreeOffers; ++k) {
      showElement(BotaoGratis, k, k == offer);
      enableWatcher(Conexao, k, k == offer);
    }
  }

  // 6. An owned car shows its drive button and never its buy or free-offer button.
  for (int i = 0; i < kCars; ++i) {
    if (!DataGame::Carro[i]) continue;
    showElement(BotaoComecar, i, true);
    showElement(BotoesComprar, i, false);
    if (const int offer = kCarTable[i].freeOffer; offer >= 0) {
      showElement(BotaoGratis, offer, false);
      enableWatcher(Conexao, offer, false);
    }
  }
}

}  // namespace game
