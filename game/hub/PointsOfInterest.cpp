/*
 * Switches whole groups of scene members off and on from constant rule tables. A row names a
 * field, its kind, and the state it takes at the start of work and at its end. The base walks the
 * table that the derived set returns from rules() and uses the row number as the index into
 * members_, so binding, switching and state queries rely on the same row order. The fields have to
 * be bound before a set is switched or queried.
 */
#include "game/hub/PointsOfInterest.h"

#include <array>

#include "game/platform/GameObject.h"

namespace game {
namespace {

using K = MemberKind;
// Values for a row's two state columns, start first and end second. Leave passes a member over:
// DesativaGPS with {Leave, On} is not touched when a job starts but is still switched on when it
// ends.
constexpr Switch Off = Switch::Off, On = Switch::On, Leave = Switch::Leave;

// In the order a delivery's start switches them: the GPS menu and the hitch control first.
constexpr std::array kDeliveryRules = {
    MemberRule{"GPSMenu", K::Object, Off, On},
    MemberRule{"Engate", K::HudImage, Off, On},
    MemberRule{"Engat", K::HudButton, Off, On},
    // Shop and service places.
    MemberRule{"LojaDeSom", K::Object, Off, On},
    MemberRule{"LojaDeCarretas", K::Object, Off, On},
    MemberRule{"LojaDeOficina", K::Object, Off, On},
    MemberRule{"Banco", K::Object, Off, On},
    MemberRule{"AutoEscola", K::Object, Off, On},
    MemberRule{"Barbearia1", K::Object, Off, On},
    MemberRule{"Barbearia2", K::Object, Off, On},
    MemberRule{"LojaRoupa1", K::Object, Off, On},
    MemberRule{"LojaRoupa2", K::Object, Off, On},
    MemberRule{"Concessionaria", K::Object, Off, On},
    MemberRule{"Mercado", K::Object, Off, On},
    MemberRule{"Bar", K::Object, Off, On},
    // Their prompts: two for the car, ten on foot (the second bar's prompt, not its place).
    MemberRule{"TriggerLojaDeSom", K::Prompt, Off, On},
    MemberRule{"TriggerLojaDeOficina", K::Prompt, Off, On},
    MemberRule{"TriggerBanco", K::Prompt, Off, On},
    MemberRule{"TriggerAutoEscola", K::Prompt, Off, On},
    MemberRule{"TriggerBarbearia1", K::Prompt, Off, On},
    MemberRule{"TriggerBarbearia2", K::Prompt, Off, On},
    MemberRule{"TriggerLojaRoupa1", K::Prompt, Off, On},
    MemberRule{"TriggerLojaRoupa2", K::Prompt, Off, On},
    MemberRule{"TriggerConcessionaria", K::Prompt, Off, On},
    MemberRule{"TriggerMercado", K::Prompt, Off, On},
    MemberRule{"TriggerBar", K::Prompt, Off, On},
    MemberRule{"TriggerBarExpansao", K::Prompt, Off, On},
    // Suppliers.
    MemberRule{"IconeCorreios", K::Object, Off, On},
    MemberRule{"IconeGas", K::Object, Off, On},
    MemberRule{"IconeMercado", K::Object, Off, On},
    MemberRule{"IconeMaterialConstrucao", K::Object, Off, On},
    MemberRule{"IconePorto", K::Object, Off, On},
    MemberRule{"IniciaCorreiosTRIGGER", K::Prompt, Off, On},
    MemberRule{"IniciaGasTRIGGER", K::Prompt, Off, On},
    MemberRule{"IniciaMercadoTRIGGER", K::Prompt, Off, On},
    MemberRule{"IniciaMaterialConstrucaoTRIGGER", K::Prompt, Off, On},
    MemberRule{"IniciaPortoTRIGGER", K::Prompt, Off, On},
    // The GPS menu's place targets: a finish does not route the GPS back to them.
    MemberRule{"MenuAutoEscola", K::GpsTarget, Off, Leave},
    MemberRule{"MenuPostoGasolina", K::GpsTarget, Off, Leave},
    MemberRule{"MenuPostoGasolina2", K::GpsTarget, Off, Leave},
    MemberRule{"MenuConcessionaria", K::GpsTarget, Off, Leave},
    MemberRule{"MenuLojaSom", K::GpsTarget, Off, Leave},
    MemberRule{"MenuOficina", K::GpsTarget, Off, Leave},
    MemberRule{"MenuBarbearia", K::GpsTarget, Off, Leave},
    MemberRule{"MenuBarbearia2", K::GpsTarget, Off, Leave},
    MemberRule{"MenuRoupas", K::GpsTarget, Off, Leave},
    MemberRule{"MenuRoupas2", K::GpsTarget, Off, Leave},
    // Job posts.
    MemberRule{"IconeBus", K::Object, Off, On},
    MemberRule{"IconeViatura", K::Object, Off, On},
    MemberRule{"IconeTruck", K::Object, Off, On},
    MemberRule{"IconeAmbulancia", K::Object, Off, On},
    MemberRule{"IconeBombeiros", K::Object, Off, On},
    MemberRule{"TrigBus", K::Prompt, Off, On},
    MemberRule{"TrigViatura", K::Prompt, Off, On},
    MemberRule{"TrigTruck", K::Prompt, Off, On},
    MemberRule{"TrigAmbulancia", K::Prompt, Off, On},
    MemberRule{"TrigBombeiro", K::Prompt, Off, On},
};

// In the order a job's end switches them.
constexpr std::array kJobRules = {
    // The free-play HUD; the GPS display and the pause button stay available while working.
    MemberRule{"DesativaGPS", K::Object, Leave, On},
    MemberRule{"DesativaCombustivel", K::Object, Off, On},
    MemberRule{"DesativaFome", K::Object, Off, On},
    MemberRule{"DesativaDinheiro", K::Object, Off, On},
    MemberRule{"DesativaPause", K::Object, Leave, On},
    MemberRule{"DesativaMinimapa", K::Object, Off, On},
    MemberRule{"DesativaOcultaHud", K::Object, Off, On},
    MemberRule{"DesativaEntrarSair", K::Object, Off, On},
    MemberRule{"DesativaVidros", K::Object, Off, On},
    MemberRule{"DesativaClima", K::Object, Off, On},
    MemberRule{"AbrePortaMalas", K::HudImage, Off, On},
    MemberRule{"FechaPortaMalas", K::HudImage, Off, On},
    // The workshop, the fuel stations and the delivery companies.
    MemberRule{"Oficina", K::Object, Off, On},
    MemberRule{"IconePostoCombustivel", K::Object, Off, On},
    MemberRule{"IconePostoCombustivel2", K::Object, Off, On},
    MemberRule{"IconePostoCombustivel3", K::Object, Off, On},
    MemberRule{"Empresa1", K::Object, Off, On},
    MemberRule{"Empresa2", K::Object, Off, On},
    MemberRule{"Empresa3", K::Object, Off, On},
    MemberRule{"Empresa4", K::Object, Off, On},
    MemberRule{"Empresa5", K::Object, Off, On},
    MemberRule{"TrigEmpresa1", K::Prompt, Off, On},
    MemberRule{"TrigEmpresa2", K::Prompt, Off, On},
    MemberRule{"TrigEmpresa3", K::Prompt, Off, On},
    MemberRule{"TrigEmpresa4", K::Prompt, Off, On},
    MemberRule{"TrigEmpresa5", K::Prompt, Off, On},
    MemberRule{"Music", K::HudImage, Off, On},
    // Job posts.
    MemberRule{"IconeTrabalhoOnibus", K::Object, Off, On},
    MemberRule{"IconeTrabalhoViatura", K::Object, Off, On},
    MemberRule{"IconeTrabalhoCaminhao", K::Object, Off, On},
    MemberRule{"IconeTrabalhoAmbulancia", K::Object, Off, On},
    MemberRule{"IconeTrabalhoBombeiro", K::Object, Off, On},
    MemberRule{"TriggerTrabalhoOnibus", K::Prompt, Off, On},
    MemberRule{"TriggerTrabalhoViatura", K::Prompt, Off, On},
    MemberRule{"TriggerTrabalhoCaminhao", K::Prompt, Off, On},
    MemberRule{"TriggerTrabalhoAmbulancia", K::Prompt, Off, On},
    MemberRule{"TriggerTrabalhoBombeiro", K::Prompt, Off, On},
};

// Object rows switch a whole GameObject; the other kinds switch one component and leave its object
// active. The hitch control therefore takes two rows, Engate for the image and Engat for the
// button.
void switchMember(const MemberRef& m, MemberKind kind, bool on) {
  switch (kind) {
    case K::Object: m.object->setActive(on); break;
    case K::Prompt: m.prompt->setEnabled(on); break;
    // Both tables give GPS targets only Off or Leave, so a set disables them here and does not
    // enable them.
    case K::GpsTarget: m.gpsTarget->setEnabled(on); break;
    case K::HudImage: m.image->setEnabled(on); break;
    case K::HudButton: m.button->setEnabled(on); break;
  }
}

}  // namespace

// Binds each row to one slot of its MemberRef under the row's field name, for example row 3,
// LojaDeSom, to members_[3].object. This function leaves the other slots alone, so code that reads
// a member has to pick the slot by the same kind.
void PointsOfInterest::fields(vg::FieldVisitor& v) {
  const auto table = rules();
  for (std::size_t i = 0; i < table.size(); ++i) {
    MemberRef& m = members_[i];
    const char* name = table[i].field;
    switch (table[i].kind) {
      case K::Object: v.field(name, m.object, vg::Need::Required); break;
      case K::Prompt: v.field(name, m.prompt, vg::Need::Required); break;
      case K::GpsTarget: v.field(name, m.gpsTarget, vg::Need::Required); break;
      case K::HudImage: v.field(name, m.image, vg::Need::Required); break;
      case K::HudButton: v.field(name, m.button, vg::Need::Required); break;
    }
  }
}

// `when` selects the start or end column by pointer to member, so one loop serves both directions,
// from the top row down. MenuAutoEscola, {Off, Leave}, is disabled by the first column and passed
// over by the second.
void PointsOfInterest::apply(Switch MemberRule::*when) {
  const auto table = rules();
  // Switching a member to the state it has changes nothing, so the previous state of the
  // set never matters.
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].*when != Switch::Leave) switchMember(members_[i], table[i].kind, table[i].*when == Switch::On);
}

// Finds a member by its exact, case-sensitive field name. An unknown name gives null, so the
// caller has to test the result. The pointer leads into this set's own members_ and must not be
// kept longer than the set.
const MemberRef* PointsOfInterest::member(std::string_view field) const {
  const auto table = rules();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (field == table[i].field) return &members_[i];
  return nullptr;
}

// Reads the live state rather than a remembered one, so a change made outside the set shows here
// too. `i` is a row number and must be below rules().size(), which is 57 for deliveries and 37 for
// jobs.
bool PointsOfInterest::isOn(std::size_t i) const {
  const MemberRef& m = members_[i];
  switch (rules()[i].kind) {
    // activeSelf is the object's own flag, so a place under an inactive parent can still count as
    // on.
    case K::Object: return m.object->activeSelf();
    case K::Prompt: return m.prompt->enabled();
    case K::GpsTarget: return m.gpsTarget->enabled();
    case K::HudImage: return m.image->enabled();
    case K::HudButton: return m.button->enabled();
  }
  // Reached only by a kind outside the five cases.
  return false;
}

// The count is passed in because a virtual call to rules() during the base's construction would
// not reach this override. Taking it from the table keeps the storage in step when a row is added.
DeliveryPointsOfInterest::DeliveryPointsOfInterest() : PointsOfInterest(kDeliveryRules.size()) {}
std::span<const MemberRule> DeliveryPointsOfInterest::rules() const { return kDeliveryRules; }
void DeliveryPointsOfInterest::operations(vg::Operations<DeliveryPointsOfInterest>& ops) {
  ops("SwitchOff", &DeliveryPointsOfInterest::SwitchOff);
  ops("SwitchOn", &DeliveryPointsOfInterest::SwitchOn);
}

JobPointsOfInterest::JobPointsOfInterest() : PointsOfInterest(kJobRules.size()) {}
// Because of the two {Leave, On} rows, a GPS display or pause button that was hidden before or
// during the job is on after it.
std::span<const MemberRule> JobPointsOfInterest::rules() const { return kJobRules; }
void JobPointsOfInterest::operations(vg::Operations<JobPointsOfInterest>& ops) {
  ops("SwitchOff", &JobPointsOfInterest::SwitchOff);
  ops("SwitchOn", &JobPointsOfInterest::SwitchOn);
}

}  // namespace game
