/*
 * Runs the workshop's menus. start() ties each button to its action from one table, and
 * operations() registers the same actions by name. Opening a section hides the main menu and shows
 * that section's objects, while FecharOficina gives the car's camera and canvas back and hides the
 * workshop. Repairs go to the vehicle controller, and headlight colours go straight to the two
 * lamps.
 */
#include "game/shops/Oficina.h"

#include "game/platform/GameObject.h"
#include "game/platform/ui/BindClick.h"
#include "game/state/DataGame.h"

namespace game {
namespace {

// An unset reference is skipped, so a scene may leave out objects that are only switched on or
// off.
void show(const vg::ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}

// The buttons in the order they are bound, with what each does.
struct Binding {
  // A pointer to a member, not to a button, so one constant table serves any workshop; start()
  // resolves it against its own object.
  vg::Ref<vg::Button> Oficina::*button;
  void (*press)(Oficina&);
};
// The lambdas capture nothing, which lets them convert to plain function pointers. The colour is
// read at the press, so a value set through fields() is the one used.
constexpr Binding kBindings[] = {
    {&Oficina::SairOficina, [](Oficina& o) { o.FecharOficina(); }},
    {&Oficina::Skins, [](Oficina& o) { o.AbreSkins(); }},
    {&Oficina::Rodas, [](Oficina& o) { o.AbreRodas(); }},
    {&Oficina::Suspensao, [](Oficina& o) { o.AbreSuspensao(); }},
    {&Oficina::RepararVeiculo, [](Oficina& o) { o.AbreReparos(); }},
    {&Oficina::ConsertaVeiculo, [](Oficina& o) { o.ConsertarVeiculo(); }},
    {&Oficina::ConsertaVeiculoADS, [](Oficina& o) { o.ConsertarVeiculoADS(); }},
    {&Oficina::Luzes, [](Oficina& o) { o.AbreLuzes(); }},
    {&Oficina::Azul, [](Oficina& o) { o.Farol(o.AzulC); }},
    {&Oficina::Verde, [](Oficina& o) { o.Farol(o.VerdeC); }},
    {&Oficina::Amarelo, [](Oficina& o) { o.Farol(o.AmareloC); }},
    {&Oficina::Vermelho, [](Oficina& o) { o.Farol(o.VermelhoC); }},
    {&Oficina::Roxo, [](Oficina& o) { o.Farol(o.RoxoC); }},
    {&Oficina::Branco, [](Oficina& o) { o.Farol(o.BrancoC); }},
};

}  // namespace

void Oficina::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Controlador, ParteSkins, CanvasVeiculo, PersonagemInterno, RotOficina, SaindoOficina, Oficinaa,
               CanvasInicio, CameraVeiculo, CamOficina, PersonOficina, SairOficina, IconeOficina, Skins, AtivaSkins,
               Rodas, AtivaRodas, ModelsRoda);
  // Registered by hand because these two names carry an ã that the members' own names lack.
  v.field("Suspensão", Suspensao);
  v.field("AtivaSuspensão", AtivaSuspensao);
  VG_FIELDS(v, RepararVeiculo, AtivaReparo, Luzes, AtivaLuzes, ConsertaVeiculo, ConsertaVeiculoADS, FarolVeh1,
               FarolVeh2, Azul, Verde, Amarelo, Vermelho, Roxo, Branco, AzulC, VerdeC, AmareloC, VermelhoC, RoxoC,
               BrancoC);
}

void Oficina::operations(vg::Operations<Oficina>& ops) {
  ops("FecharOficina", &Oficina::FecharOficina);
  ops("AbreSkins", &Oficina::AbreSkins);
  ops("AbreRodas", &Oficina::AbreRodas);
  ops("AbreSuspensao", &Oficina::AbreSuspensao);
  ops("AbreReparos", &Oficina::AbreReparos);
  ops("AbreLuzes", &Oficina::AbreLuzes);
  ops("ConsertarVeiculo", &Oficina::ConsertarVeiculo);
  ops("ConsertarVeiculoADS", &Oficina::ConsertarVeiculoADS);
  static constexpr std::pair<const char*, vg::Color Oficina::*> kLamps[] = {
      {"FarolAzul", &Oficina::AzulC},         {"FarolVerde", &Oficina::VerdeC}, {"FarolAmarelo", &Oficina::AmareloC},
      {"FarolVermelho", &Oficina::VermelhoC}, {"FarolRoxo", &Oficina::RoxoC},   {"FarolBranco", &Oficina::BrancoC}};
  // The member pointer is captured by value, so it outlives the loop and the lamp colour is looked
  // up at each call.
  for (auto [name, colour] : kLamps) ops.add(name, [colour](Oficina& o) { o.Farol(o.*colour); });
}

void Oficina::start() {
  for (const Binding& b : kBindings) vg::bindClick(this->*b.button, *this, b.press);
}

void Oficina::FecharOficina() {
  show(IconeOficina, true);
  show(CameraVeiculo, true);
  show(CanvasVeiculo, true);
  PersonagemInterno->setEnabled(true);
  SaindoOficina->play();
  show(CamOficina, false);
  show(PersonOficina, false);
  show(Oficinaa, false);
}

void Oficina::AbreSkins() {
  show(CanvasInicio, false);
  show(AtivaSkins, true);
  show(ParteSkins, true);
}
void Oficina::AbreRodas() {
  show(CanvasInicio, false);
  show(AtivaRodas, true);
  show(ModelsRoda, true);
}
void Oficina::AbreSuspensao() {
  show(CanvasInicio, false);
  show(AtivaSuspensao, true);
}
void Oficina::AbreReparos() {
  show(CanvasInicio, false);
  show(AtivaReparo, true);
}
void Oficina::AbreLuzes() {
  show(CanvasInicio, false);
  show(AtivaLuzes, true);
}

void Oficina::ConsertarVeiculo() {
  // Result is the same balance the shops spend from: 7000 becomes 2000.
  DataGame::Result -= kRepairPrice;
  Controlador->repair();
}

void Oficina::ConsertarVeiculoADS() { Controlador->repair(); }

// Changes only the lamps; storing a headlight colour is the work of SaveFarol.
void Oficina::Farol(const vg::Color& c) {
  FarolVeh1->color = c;
  FarolVeh2->color = c;
}

}  // namespace game
