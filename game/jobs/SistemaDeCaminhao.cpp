/*
 * Runs the freight cycle: IniciaEmpregoCaminhao places the truck and opens the freight canvas,
 * IniciaFrete switches on one destination, and TerminaFrete pays and puts the truck at the
 * company, from where the cycle can begin again. Quintor and Ativador are pointed at the truck by
 * the first and back at Carro by the last. Fields, operations and clicks all come from the rows of
 * fretes::kFretes, so one index means the same freight throughout.
 */
#include "game/jobs/SistemaDeCaminhao.h"

#include <cmath>
#include <string>

#include "game/platform/GameObject.h"
#include "game/platform/ui/BindClick.h"
#include "game/state/DataGame.h"

namespace game {
namespace {
void show(const vg::ObjectRef& o, bool on) { o->setActive(on); }
// One past the last row index, so it matches no row in destinationsOff.
constexpr std::size_t kNone = fretes::kFretes.size();
}  // namespace

// The nullptr entries are parts this job has no object for: the on/off pair and the menu.
const JobNames SistemaDeCaminhao::kNames{
    .driver = "PersonagemCaminhao", .vehicle = "Caminhao", .root = "EmptyCaminhao", .endIcon = "IconeTerminaCaminhao",
    .endTrigger = "TriggerTerminaCaminhao", .hud = "ConfigsCaminhao", .pairOn = nullptr, .pairOff = nullptr,
    .quitButton = "TerminaTruckButton", .menu = nullptr, .enterTrigger = "TrigBus", .probe = "ReflexoCaminhao",
    .attendOn = "AtivPersonTruck", .horn = true, .passengers = false, .placesCar = false, .drivesOnKeys = true};

SistemaDeCaminhao::SistemaDeCaminhao() : SistemaDeEmprego(kNames) {}

void SistemaDeCaminhao::fields(vg::FieldVisitor& v) {
  SistemaDeEmprego::fields(v);
  VG_FIELDS(v, CargaBau, CanvasDesativar);
  rows::declare(v, fretes::kFretes, fretes, fretes::kRoles);
  VG_FIELDS(v, PosTruckINICIAL, PosEmpresa, CanvasFreteTruck, RealizarMaisEntregas, CanvasEscolha, IconTruck,
            IconeFinal, TriggerFinal, CanvasVoltaEmpresa, ValorPago);
}

void SistemaDeCaminhao::operations(vg::Operations<SistemaDeCaminhao>& ops) {
  using S = SistemaDeCaminhao;
  ops("TerminaEmpregoCaminhao", [](S& s) { s.quit(); });
  ops(kNames.attendOn, [](S& s) { s.toggleDriver(); });
  ops("IniciaEmpregoCaminhao", &S::IniciaEmpregoCaminhao);
  for (std::size_t i = 0; i < fretes::kFretes.size(); ++i) {
    // The lambdas outlive this loop, so they capture the index and the fee by value. A plain fee
    // of 300 would pay 300 through one operation and 600 through the other.
    const auto fee = static_cast<float>(fretes::kFretes[i].fee);
    ops.add(fretes::kFretes[i].begin, [i](S& s) { s.IniciaFrete(i); });
    ops.add(fretes::kFretes[i].pay, [fee](S& s) { s.TerminaFrete(fee); });
    ops.add(fretes::kFretes[i].payDoubled, [fee](S& s) { s.TerminaFrete(2 * fee); });
  }
  ops("AvisoVoltarEmpresa", &S::AvisoVoltarEmpresa);
}

void SistemaDeCaminhao::start() {
  using S = SistemaDeCaminhao;
  SistemaDeEmprego::start();
  // Taking another freight runs the job's begin again, which also puts the truck back at its start
  // position.
  vg::bindClick(RealizarMaisEntregas, *this, &S::IniciaEmpregoCaminhao);
  for (std::size_t i = 0; i < fretes::kFretes.size(); ++i)
    vg::bindClick(frete(i, fretes::kButton), *this, [i](S& s) { s.IniciaFrete(i); });
  for (std::size_t i = 0; i < fretes::kFretes.size(); ++i) {
    const auto fee = static_cast<float>(fretes::kFretes[i].fee);
    vg::bindClick(frete(i, fretes::kPayButton), *this, [fee](S& s) { s.TerminaFrete(fee); });
    vg::bindClick(frete(i, fretes::kPayDoubledButton), *this, [fee](S& s) { s.TerminaFrete(2 * fee); });
  }
}

// Every destination off but `except`, which goes on (kNone: all off).
void SistemaDeCaminhao::destinationsOff(std::size_t except) {
  for (std::size_t i = 0; i < fretes::kFretes.size(); ++i) {
    // Every row is set, not just the one that was on, so no record of the running freight is
    // needed. With three rows and except at 1 the result is off, on, off.
    const bool on = i == except;
    frete(i, fretes::kGps)->setEnabled(on);
    frete(i, fretes::kTrigger)->setEnabled(on);
    show(frete(i, fretes::kIcon), on);
  }
}

// Expects a valid row index; one past the end would show the load with no destination on.
void SistemaDeCaminhao::IniciaFrete(std::size_t i) {
  show(CanvasDesativar, false);
  show(CargaBau, true);
  destinationsOff(i);
}

void SistemaDeCaminhao::TerminaFrete(float amount) {
  show(CargaBau, false);
  destinationsOff(kNone);
  // Only the amount is passed in, not the row, so the pay canvases of all rows are hidden.
  for (std::size_t i = 0; i < fretes::kFretes.size(); ++i) show(frete(i, fretes::kPayCanvas), false);
  root->transform().setPosition(PosEmpresa);
  root->transform().setRotation(vg::Quat::axisAngle({0, 1, 0}, kCompanyYaw));
  // Between freights the end icon and its trigger are on, so the player can end the job here;
  // IniciaEmpregoCaminhao switches them off again.
  show(IconeFinal, true);
  TriggerFinal->setEnabled(true);
  DataGame::Result += amount;
  // Rounded to a whole number first, since std::to_string on a float would show six decimals, as
  // in 300.000000.
  ValorPago->text = std::to_string(std::llround(static_cast<double>(amount)));
  startSequence("AvisoVoltarEmpresa");
  Quintor->playerReal = Carro;
  Quintor->playerIcone = IconVehicle;
  Ativador->player = Carro;
}

vg::Sequence SistemaDeCaminhao::AvisoVoltarEmpresa() {
  show(CanvasVoltaEmpresa, true);
  co_await vg::Wait(kNoticeSeconds);
  show(CanvasVoltaEmpresa, false);
}

void SistemaDeCaminhao::IniciaEmpregoCaminhao() {
  root->transform().setPosition(PosTruckINICIAL);
  root->transform().setRotation(vg::Quat::axisAngle({0, 1, 0}, kStartYaw));
  show(CanvasFreteTruck, true);
  Quintor->playerReal = root;
  Quintor->playerIcone = IconTruck;
  Ativador->player = root;
  show(IconeFinal, false);
  TriggerFinal->setEnabled(false);
  show(CanvasEscolha, false);
}

// A quit in the middle of a freight takes its destination, load and prompts with it: the
// destination's trigger answers any "Player", the own car too, and must not pay it.
void SistemaDeCaminhao::cancelTask() {
  // Unlike TerminaFrete, this adds nothing to DataGame::Result and leaves the truck where it is.
  show(CargaBau, false);
  destinationsOff(kNone);
  for (std::size_t i = 0; i < fretes::kFretes.size(); ++i) {
    // Disabling a component does not reset its fields: a flag left true would still read true when
    // a later freight enables this trigger.
    frete(i, fretes::kTrigger)->ToDentro = false;
    show(frete(i, fretes::kPayCanvas), false);
  }
  show(CanvasFreteTruck, false);
  show(CanvasEscolha, false);
  show(IconeFinal, false);
  TriggerFinal->setEnabled(false);
  TriggerFinal->ToDentro = false;
}

}  // namespace game
