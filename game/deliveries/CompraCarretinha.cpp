/*
 * Runs the trailer shop by switching scene objects on and off and moving one trailer object.
 * Opening swaps the vehicle's canvas and camera for the shop's, and leaveShop undoes that for both
 * closing and buying. The saved flag read by owned() decides where start puts the trailer and
 * whether a purchase charges.
 */
#include "game/deliveries/CompraCarretinha.h"

#include "game/platform/GameObject.h"
#include "game/platform/Store.h"
#include "game/platform/ui/BindClick.h"
#include "game/state/DataGame.h"

namespace game {
namespace {
void show(const vg::ObjectRef& o, bool on) { o->setActive(on); }
}  // namespace

void CompraCarretinha::fields(vg::FieldVisitor& v) {
  v.field("PosiçãoLoja", PosicaoLoja);
  v.field("PosiçãoGaragem", PosicaoGaragem);
  VG_FIELDS(v, RotateLoja, RotateGaragem, TempoCarregamento, CanvasVeiculo, CameraVeiculo, ColisorCarreta,
            EntrarLojaCarretas, ComprarCarreta, SairLojaCarretas, CanvasCarretas, AvisoCarretaComprada,
            DesejaEntrarLojaCarretas, DinheiroInsuficiente, IconeLojaCarretas, Carreta, CarretaEstatica, JointCarreta,
            Empty);
}

void CompraCarretinha::operations(vg::Operations<CompraCarretinha>& ops) {
  using C = CompraCarretinha;
  ops("AbreCarretas", &C::AbreCarretas);
  ops("CompraCarretas", &C::CompraCarretas);
  ops("FechaCarretas", &C::FechaCarretas);
  ops("AvisCarreta", &C::AvisCarreta);
}

bool CompraCarretinha::owned() const { return store().getInt(kOwnedKey, 0) == 1; }

void CompraCarretinha::start() {
  if (owned()) {
    placeAtShop();
  } else {
    Carreta->transform().setPosition(PosicaoGaragem);
    Carreta->transform().setEulerAngles(RotateGaragem);
  }
  show(ColisorCarreta, true);
  vg::bindClick(EntrarLojaCarretas, *this, &CompraCarretinha::AbreCarretas);
  vg::bindClick(ComprarCarreta, *this, &CompraCarretinha::CompraCarretas);
  vg::bindClick(SairLojaCarretas, *this, &CompraCarretinha::FechaCarretas);
}

void CompraCarretinha::AbreCarretas() {
  show(CanvasVeiculo, false);
  show(CameraVeiculo, false);
  show(CanvasCarretas, true);
  show(CarretaEstatica, true);
  show(IconeLojaCarretas, false);
  show(DesejaEntrarLojaCarretas, false);
}

void CompraCarretinha::FechaCarretas() { leaveShop(true); }

// The shop icon returns when the player just closes the shop and stays hidden after a purchase or
// a fetch.
void CompraCarretinha::leaveShop(bool iconShown) {
  show(CanvasVeiculo, true);
  show(CameraVeiculo, true);
  show(CanvasCarretas, false);
  show(CarretaEstatica, false);
  show(IconeLojaCarretas, iconShown);
  show(DesejaEntrarLojaCarretas, false);
}

void CompraCarretinha::placeAtShop() {
  // Unhitching means handing the joint the Empty body in place of the car's; it comes before the
  // position is set.
  if (JointCarreta->hitched()) JointCarreta->connectedBody = vg::ObjectRef(&Empty->gameObject());
  show(Carreta, true);
  Carreta->transform().setPosition(PosicaoLoja);
  Carreta->transform().setEulerAngles(RotateLoja);
}

void CompraCarretinha::CompraCarretas() {
  if (!owned()) {
    // Exactly 10000 is enough, and 12000 leaves 2000. With less, the shop stays open under the
    // warning and nothing is charged or saved.
    if (DataGame::Result < kPrice) {
      show(DinheiroInsuficiente, true);
      return;
    }
    DataGame::Result -= kPrice;
    store().setInt(kOwnedKey, 1);
    // Started as a sequence, so the trailer is placed and the shop closed at once while the notice
    // runs its own time.
    startSequence(AvisCarreta(TempoCarregamento));
  }
  placeAtShop();
  leaveShop(false);
}

vg::Sequence CompraCarretinha::AvisCarreta(float /*tempo*/) {
  show(AvisoCarretaComprada, true);
  co_await vg::Wait(kNoticeSeconds);
  show(AvisoCarretaComprada, false);
}

}  // namespace game
