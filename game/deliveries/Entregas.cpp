#include "game/deliveries/Entregas.h"

#include "game/platform/GameObject.h"
#include "game/platform/Store.h"
#include "game/platform/ui/BindClick.h"
#include "game/state/DataGame.h"

namespace game {
namespace {
using namespace entregas;

void show(const vg::ObjectRef& o, bool on) { o->setActive(on); }
// The object that shows a finish button: the scene's pair object where it names one.
vg::GameObject& shownBy(const vg::ObjectRef& pair, const vg::Ref<vg::Button>& button) {
  return pair ? *pair.get() : button->gameObject();
}
}  // namespace

void Entregas::fields(vg::FieldVisitor& v) {
  v.field("PontosEntrega", PontosEntrega);
  for (std::size_t s = 0; s < kSuppliers.size(); ++s) v.field(kSuppliers[s].menu, menus[s]);
  for (std::size_t d = 0; d < kDestinations.size(); ++d) v.field(kDestinations[d].canvas, destinations[d].canvas);
  for (std::size_t k = 0; k < kCargos.size(); ++k) {
    v.field(kCargos[k].car, cargos[k].car);
    v.field(kCargos[k].trailer, cargos[k].trailer);
  }
  // Supplier by supplier: its contract buttons, then its finish pairs.
  for (std::size_t s = 0; s < kSuppliers.size(); ++s) {
    for (std::size_t c = 0; c < kContracts.size(); ++c)
      if (kContracts[c].supplier == s) v.field(kContracts[c].button, contracts[c].button);
    for (std::size_t c = 0; c < kContracts.size(); ++c)
      if (kContracts[c].supplier == s) {
        v.field(kContracts[c].plain, contracts[c].plain);
        v.field(kContracts[c].doubled, contracts[c].doubled);
      }
  }
  // The destinations' four lists, each in the destination order.
  for (std::size_t d = 0; d < kDestinations.size(); ++d) v.field(kDestinations[d].notice, destinations[d].notice);
  for (std::size_t d = 0; d < kDestinations.size(); ++d)
    v.field(kDestinations[d].finishTrigger, destinations[d].finishTrigger);
  for (std::size_t d = 0; d < kDestinations.size(); ++d) v.field(kDestinations[d].marker, destinations[d].marker);
  for (std::size_t d = 0; d < kDestinations.size(); ++d) v.field(kDestinations[d].gps, destinations[d].gps);
  VG_FIELDS(v, AvisoSairVeiculo, AvisoEntrega, AnimAviso, Notificacao, DinheiroRecebido, TextDinheiroRecebido,
            ViagensRealizadas, TempoTransferencia, TempoAvisoDinheiro);
  for (std::size_t c = 0; c < kContracts.size(); ++c)
    if (kContracts[c].pairPlain) {
      v.field(kContracts[c].pairPlain, contracts[c].pairPlain);
      v.field(kContracts[c].pairDoubled, contracts[c].pairDoubled);
    }
}

void Entregas::operations(vg::Operations<Entregas>& ops) {
  for (std::size_t c = 0; c < kContracts.size(); ++c) {
    ops.add(kContracts[c].start, [c](Entregas& e) { e.Comecou(c); });
    ops.add(kContracts[c].finish, [c](Entregas& e) { e.Terminou(c); });
  }
  for (std::size_t f = 0; f < kFees.size(); ++f) {
    ops.add(kFees[f].pay, [f](Entregas& e) { e.Paga(f, false); });
    ops.add(kFees[f].payDoubled, [f](Entregas& e) { e.Paga(f, true); });
  }
  ops("TransferenciaTempo", &Entregas::TransferenciaTempo);
  ops("AnimAvisoMenu", &Entregas::AnimAvisoMenu);
  ops("TmpDinheiroRecebido", &Entregas::TmpDinheiroRecebido);
}

void Entregas::start() {
  // Each finish button runs its own contract's finish, then its own pay: a button's
  // listeners run in the order they were added.
  for (std::size_t c = 0; c < kContracts.size(); ++c) {
    const std::size_t f = fee(kContracts[c].fee);
    vg::bindClick(contracts[c].button, *this, [c](Entregas& e) { e.Comecou(c); });
    vg::bindClick(contracts[c].plain, *this, [c](Entregas& e) { e.Terminou(c); });
    vg::bindClick(contracts[c].plain, *this, [f](Entregas& e) { e.Paga(f, false); });
    vg::bindClick(contracts[c].doubled, *this, [c](Entregas& e) { e.Terminou(c); });
    vg::bindClick(contracts[c].doubled, *this, [f](Entregas& e) { e.Paga(f, true); });
  }
  ViagensRealizadas = store().getInt(kTripsKey, 0);
}

void Entregas::destinationOn(std::size_t d, bool on) {
  DestinationRefs& dest = destinations[d];
  dest.notice->setEnabled(on);
  show(dest.marker, on);
  dest.finishTrigger->setEnabled(on);
  dest.gps->setEnabled(on);  // on: the GPS routes there two seconds later
}

// Where two suppliers serve the destination, the running contract's pair alone is shown.
void Entregas::pairShown(std::size_t c, bool on) {
  const ContractRow& row = kContracts[c];
  if (contractsTo(row.destination) < 2) return;
  for (std::size_t o = 0; o < kContracts.size(); ++o) {
    if (kContracts[o].destination != row.destination) continue;
    const bool shown = on && o == c;
    shownBy(contracts[o].pairPlain, contracts[o].plain).setActive(shown);
    shownBy(contracts[o].pairDoubled, contracts[o].doubled).setActive(shown);
  }
}

void Entregas::Comecou(std::size_t c) {
  const ContractRow& row = kContracts[c];
  // The GPS menu, the hitch control and every other point of interest of the set go off.
  PontosEntrega->SwitchOff();
  startSequence(TransferenciaTempo(TempoTransferencia));
  startSequence(AnimAvisoMenu());
  // Its prompt, now off, would leave the supplier's menu showing.
  show(menus[row.supplier], false);
  destinationOn(row.destination, true);
  show(cargos[row.cargo].car, true);
  show(cargos[row.cargo].trailer, true);
  pairShown(c, true);
}

void Entregas::Terminou(std::size_t c) {
  const ContractRow& row = kContracts[c];
  startSequence(TmpDinheiroRecebido());
  // Their triggers go off below and would leave them showing.
  show(destinations[row.destination].canvas, false);
  show(AvisoSairVeiculo, false);
  Notificacao->play();
  store().setInt(kTripsKey, ViagensRealizadas);
  // The set comes back on, but for the GPS menu's place targets: the GPS keeps to no place.
  PontosEntrega->SwitchOn();
  destinationOn(row.destination, false);
  show(cargos[row.cargo].car, false);
  show(cargos[row.cargo].trailer, false);
  pairShown(c, false);
}

void Entregas::Paga(std::size_t f, bool doubled) {
  const FeeRow& row = kFees[f];
  DataGame::Result += static_cast<float>(doubled ? 2 * row.amount : row.amount);
  // After the finish showed the paid notice, in the same press: it never shows another amount.
  TextDinheiroRecebido->text = doubled ? row.textDoubled : row.text;
}

vg::Sequence Entregas::TransferenciaTempo(float tempo) {
  show(AvisoEntrega, true);
  Notificacao->play();
  co_await vg::Wait(tempo);
  show(AvisoEntrega, false);
  Notificacao->pause();
}

vg::Sequence Entregas::AnimAvisoMenu() {
  AnimAviso->setEnabled(true);
  co_await vg::Wait(kHintSeconds);
  AnimAviso->setEnabled(false);
}

vg::Sequence Entregas::TmpDinheiroRecebido() {
  show(DinheiroRecebido, true);
  co_await vg::Wait(kPaidSeconds);
  show(DinheiroRecebido, false);
}

}  // namespace game
