/*
 * Holds the job set as a table of member rules and hands it to the PointsOfInterest base through
 * rules(). What the table has no row for, namely the driving school, the places closed to the job
 * vehicle and the suppliers, goes through switched(), which passes one on/off value to them all. A
 * sign-up in Personagem_Funcoes calls SwitchOff on this set as its last step.
 */
#include "game/places/JobPointsOfInterest.h"

#include <array>

#include "game/platform/GameObject.h"

namespace game {
namespace {

using K = MemberKind;
// Short names keep each row readable as member, kind, effect of switching off, effect of switching
// on: DesativaGPS with Leave, On is untouched by a sign-up and switched on at the job's end.
constexpr Switch Off = Switch::Off, On = Switch::On, Leave = Switch::Leave;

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

}  // namespace

// The count comes from the table itself, so adding or removing a row keeps the two in step.
JobPointsOfInterest::JobPointsOfInterest() : PointsOfInterest(kJobRules.size()) {}
// The span views a constant with static lifetime, so it stays valid after the call.
std::span<const MemberRule> JobPointsOfInterest::rules() const { return kJobRules; }

void JobPointsOfInterest::fields(vg::FieldVisitor& v) {
  PointsOfInterest::fields(v);
  // Optional, because switched() copes with either reference being unset.
  v.field("Fornecedores", Fornecedores, vg::Optional);
  v.field("AutoEscola", AutoEscola, vg::Optional);
  VG_FIELDS(v, FechadosDoCarro);
}

void JobPointsOfInterest::switched(bool on) {
  if (AutoEscola) AutoEscola->setActive(on);
  // An empty slot in the list is skipped, and the places after it are still switched.
  for (const vg::ObjectRef& place : FechadosDoCarro)
    if (place) place->setActive(on);
  // This returns early, so a step added below it would not run in a scene without suppliers.
  if (!Fornecedores) return;
  if (on) Fornecedores->SwitchOn();
  else Fornecedores->SwitchOff();
}

}  // namespace game
