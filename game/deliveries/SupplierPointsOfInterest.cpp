/*
 * Gives the base switch set its data: a table of five whole-object members, each off at the start
 * of work and on at its end, and a constructor that sizes the base's storage from that same table.
 */
#include "game/deliveries/SupplierPointsOfInterest.h"

#include <array>

namespace game {
namespace {

constexpr std::array kSupplierRules = {
    MemberRule{"Correios", MemberKind::Object, Switch::Off, Switch::On},
    MemberRule{"DirectGaz", MemberKind::Object, Switch::Off, Switch::On},
    MemberRule{"Mercado", MemberKind::Object, Switch::Off, Switch::On},
    MemberRule{"MaterialConstrucao", MemberKind::Object, Switch::Off, Switch::On},
    MemberRule{"Porto", MemberKind::Object, Switch::Off, Switch::On},
};

}  // namespace

SupplierPointsOfInterest::SupplierPointsOfInterest() : PointsOfInterest(kSupplierRules.size()) {}
std::span<const MemberRule> SupplierPointsOfInterest::rules() const { return kSupplierRules; }

}  // namespace game
