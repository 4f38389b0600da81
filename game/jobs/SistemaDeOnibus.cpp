/*
 * Runs the bus lines on top of the shared job code. IniciaRota readies the chosen line, switches
 * its first stop on and marks it in emCurso_. TerminaRota pays only while that mark is set, clears
 * it and puts the bus in the garage, from where IniciaEmpregoBus opens the route menu again. The
 * base class's quit calls cancelTask, which clears the marks of all lines without paying.
 * Registered operations and button clicks lead to the same methods, with the line's index into
 * linhas::kLinhas and its fee bound in advance.
 */
#include "game/jobs/SistemaDeOnibus.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/jobs/ParteDaLinha.h"
#include "game/jobs/UltimoPonto.h"
#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/ui/BindClick.h"
#include "game/state/DataGame.h"

namespace game {
namespace {
void show(const vg::ObjectRef& o, bool on) { o->setActive(on); }

// Every component under `root` (itself included), active or not, once.
void collect(vg::GameObject* root, std::vector<vg::Component*>& out) {
  if (!root) return;
  // One list is filled from several roots that may overlap, so a component reached twice is kept
  // once and gets reset once.
  for (const auto& c : root->components())
    if (std::find(out.begin(), out.end(), c.get()) == out.end()) out.push_back(c.get());
  for (vg::GameObject* child : root->children()) collect(child, out);
}
}  // namespace

const JobNames SistemaDeOnibus::kNames{
    .driver = "PersonagemBus", .vehicle = "Onibus", .root = "EmptyBus", .endIcon = "IconeTerminaOnibus",
    .endTrigger = "TriggerTerminaOnibus", .hud = "ConfigsBus", .pairOn = "AtivaPortaBus",
    .pairOff = "DesativaPortaBus", .quitButton = "TerminaBusButton", .menu = "CanvasRotasOnibus",
    .enterTrigger = "TrigBus", .probe = "ReflexoOnibus", .attendOn = "AtivPersonBus", .horn = true,
    .passengers = true, .placesCar = false, .drivesOnKeys = true};

// The base keeps a reference to the table, not a copy, so it must be an object that outlives the
// component, such as this static one.
SistemaDeOnibus::SistemaDeOnibus() : SistemaDeEmprego(kNames) {}

void SistemaDeOnibus::fields(vg::FieldVisitor& v) {
  SistemaDeEmprego::fields(v);
  VG_FIELDS(v, LetreiroBusao, LetreiroBusaoTraseira, CanvasDesativar);
  rows::declare(v, linhas::kLinhas, linhas, linhas::kRoles);
  VG_FIELDS(v, PosBusINICIAL, PosGaragem, CanvasRotasBus, RealizarMaisRotas, CanvasEscolha, IconeFinal, TriggerFinal,
            IconBus, CanvasVoltaEmpresa, ValorPago);
}

void SistemaDeOnibus::operations(vg::Operations<SistemaDeOnibus>& ops) {
  using S = SistemaDeOnibus;
  ops("TerminaEmpregoMotorista", [](S& s) { s.quit(); });
  ops(kNames.attendOn, [](S& s) { s.toggleDriver(); });
  ops("IniciaEmpregoBus", &S::IniciaEmpregoBus);
  // The lambdas run after this loop has ended, so i and fee are captured by value. A fee of 50
  // would pay 50 through one operation and 100 through the other.
  for (std::size_t i = 0; i < linhas::kLinhas.size(); ++i) {
    const auto fee = static_cast<float>(linhas::kLinhas[i].fee);
    ops.add(linhas::kLinhas[i].begin, [i](S& s) { s.IniciaRota(i); });
    ops.add(linhas::kLinhas[i].pay, [i, fee](S& s) { s.TerminaRota(i, fee); });
    ops.add(linhas::kLinhas[i].payDoubled, [i, fee](S& s) { s.TerminaRota(i, 2 * fee); });
  }
  ops("AvisoEmpresa", &S::AvisoEmpresa);
}

void SistemaDeOnibus::start() {
  using S = SistemaDeOnibus;
  // The base binds the quit button; this override replaces that method, so dropping the call would
  // leave the button dead.
  SistemaDeEmprego::start();
  vg::bindClick(RealizarMaisRotas, *this, &S::IniciaEmpregoBus);
  for (std::size_t i = 0; i < linhas::kLinhas.size(); ++i)
    vg::bindClick(linha(i, linhas::kButton), *this, [i](S& s) { s.IniciaRota(i); });
  for (std::size_t i = 0; i < linhas::kLinhas.size(); ++i) {
    const auto fee = static_cast<float>(linhas::kLinhas[i].fee);
    vg::bindClick(linha(i, linhas::kPayButton), *this, [i, fee](S& s) { s.TerminaRota(i, fee); });
    vg::bindClick(linha(i, linhas::kPayDoubledButton), *this, [i, fee](S& s) { s.TerminaRota(i, 2 * fee); });
  }
}

// Served stops keep their colliders off and alighted walkers stand at the end of their
// paths: without this a line run a second time could not be finished.
void SistemaDeOnibus::rearmar(std::size_t i) {
  show(linha(i, linhas::kObjects), true);
  show(linha(i, linhas::kPaths), true);
  show(linha(i, linhas::kAlightingPaths), false);
  show(linha(i, linhas::kAlightingPeople), false);
  show(linha(i, linhas::kPayCanvas), false);
  std::vector<vg::Component*> parts;
  for (const auto* role : {&linhas::kRoot, &linhas::kObjects, &linhas::kPaths, &linhas::kAlightingPaths,
                           &linhas::kAlightingPeople})
    collect(linha(i, *role).get(), parts);
  collect(root.get(), parts);  // and the bus's own triggers, as it left the garage
  // The cast goes sideways from Component to ParteDaLinha and gives null for a component that is
  // not part of a line, which is then skipped.
  for (vg::Component* c : parts)
    if (auto* part = dynamic_cast<ParteDaLinha*>(c)) part->rearmar();
}

void SistemaDeOnibus::IniciaRota(std::size_t i) {
  const linhas::LinhaRow& row = linhas::kLinhas[i];
  // Resetting comes first: a stop's rearmar can switch its GPS, icons and triggers off, as
  // UltimoPonto's does, and run later it could undo the first stop switched on below.
  rearmar(i);
  show(CanvasDesativar, false);
  LetreiroBusao->text = row.frontSign;
  LetreiroBusaoTraseira->text = row.rearSign;
  show(linha(i, linhas::kRoot), true);
  linha(i, linhas::kFirstGps)->setEnabled(true);
  show(linha(i, linhas::kFirstIcon), true);
  linha(i, linhas::kFirstStop)->setEnabled(true);
  show(linha(i, linhas::kFirstPeople), true);
  emCurso_[i] = true;
}

void SistemaDeOnibus::lineEndsOff() {
  for (std::size_t i = 0; i < linhas::kLinhas.size(); ++i) {
    show(linha(i, linhas::kEndIcon), false);
    linha(i, linhas::kEndTrigger)->setEnabled(false);
  }
}

void SistemaDeOnibus::TerminaRota(std::size_t i, float amount) {
  // The last stop switches the line end on at every stay: driving back through it and the
  // line end must not pay the same run twice.
  if (!emCurso_[i]) {
    log().info(gameObject().path() + ": " + linhas::kLinhas[i].frontSign + " is not under way; nothing is paid");
    return;
  }
  // Cleared before anything is paid, so a press of the other pay button finds the line closed.
  emCurso_[i] = false;
  // Disarmed last stops ignore the bus until the next IniciaRota calls their rearmar; otherwise a
  // stay in one would bring the line end back.
  std::vector<vg::Component*> parts;
  collect(linha(i, linhas::kRoot).get(), parts);
  for (vg::Component* c : parts)
    if (auto* last = dynamic_cast<UltimoPonto*>(c)) last->desarmar();

  endTrigger->setEnabled(true);
  for (const auto* role : {&linhas::kObjects, &linhas::kPaths, &linhas::kAlightingPaths, &linhas::kAlightingPeople,
                           &linhas::kPayCanvas})
    show(linha(i, *role), false);
  show(endIcon, true);
  root->transform().setPosition(PosGaragem);
  root->transform().setRotation(vg::Quat::axisAngle({0, 1, 0}, kGarageYaw));
  startSequence("AvisoEmpresa");
  LetreiroBusao->text = kSignFree;
  LetreiroBusaoTraseira->text = "";
  DataGame::Result += amount;
  lineEndsOff();
  Quintor->playerReal = Carro;
  Quintor->playerIcone = IconVehicle;
  Ativador->player = Carro;
  // Rounded to a whole number before printing: 150 shows as 150, where to_string on the float
  // itself would give 150.000000.
  ValorPago->text = std::to_string(std::llround(static_cast<double>(amount)));
  // The garage's choice of another line or the quit: the bus stands in it once paid.
  show(IconeFinal, true);
  TriggerFinal->setEnabled(true);
}

vg::Sequence SistemaDeOnibus::AvisoEmpresa() {
  show(CanvasVoltaEmpresa, true);
  co_await vg::Wait(kNoticeSeconds);
  show(CanvasVoltaEmpresa, false);
}

void SistemaDeOnibus::IniciaEmpregoBus() {
  root->transform().setPosition(PosBusINICIAL);
  root->transform().setRotation(vg::Quat::axisAngle({0, 1, 0}, kStartYaw));
  show(CanvasRotasBus, true);
  // Both quit and TerminaRota leave the GPS on the own car, so it has to be pointed at the bus
  // again here.
  Quintor->playerReal = root;
  Quintor->playerIcone = IconBus;
  Ativador->player = root;
  show(IconeFinal, false);
  TriggerFinal->setEnabled(false);
  show(CanvasEscolha, false);
}

// A quit in the middle of a line takes the line with it: its stops, its line end (whose
// trigger answers any "Player", the own car too) and its prompts.
void SistemaDeOnibus::cancelTask() {
  for (std::size_t i = 0; i < linhas::kLinhas.size(); ++i) {
    emCurso_[i] = false;
    show(linha(i, linhas::kRoot), false);
    show(linha(i, linhas::kPayCanvas), false);
    // The flag is cleared along with the trigger, so an entry noted before the quit is not still
    // set when the line end is next enabled.
    linha(i, linhas::kEndTrigger)->ToDentro = false;
  }
  lineEndsOff();
  LetreiroBusao->text = kSignFree;
  LetreiroBusaoTraseira->text = "";
  show(CanvasEscolha, false);
  show(IconeFinal, false);
  TriggerFinal->setEnabled(false);
  TriggerFinal->ToDentro = false;
}

}  // namespace game
