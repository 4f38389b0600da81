/*
 * Holds the delivery set as a constant table and hands it to the base class, which is given the
 * row count on construction and the rows through rules(). A row names a member, says what kind of
 * thing it is, and gives its switch at a delivery's start and then at its finish. For example,
 * GPSMenu goes off at the start and on at the finish, while MenuOficina goes off and is then left
 * as it is. The rows' order matters, since it is the order of switching.
 */
#include "game/places/DeliveryPointsOfInterest.h"

#include <array>

namespace game {
namespace {

using K = MemberKind;
// Short names that keep each row on one line. In the table the start column is Off in every row;
// Leave stands only in the finish column, and there only for the GpsTarget rows.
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

}  // namespace

// The count comes from the table itself, so adding or removing a row needs no change here. It is
// passed as an argument because a virtual call made while the base is under construction would not
// reach this class's rules().
DeliveryPointsOfInterest::DeliveryPointsOfInterest() : PointsOfInterest(kDeliveryRules.size()) {}
// The span copies nothing: it views the table, which lives as long as the program, so it stays
// valid after this component is gone. All instances share the same rows, in the table's order.
std::span<const MemberRule> DeliveryPointsOfInterest::rules() const { return kDeliveryRules; }

}  // namespace game
