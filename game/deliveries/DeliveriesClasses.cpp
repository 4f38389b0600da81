/*
 * Adds the four delivery component classes to the registry in one call, so a new component of this
 * folder is listed here too.
 */
#include "game/deliveries/DeliveriesClasses.h"

#include "game/deliveries/AtivaAvisoCarretinha.h"
#include "game/deliveries/CompraCarretinha.h"
#include "game/deliveries/Entregas.h"
#include "game/deliveries/SupplierPointsOfInterest.h"
#include "game/platform/Reflection.h"

namespace game {

void registerDeliveriesClasses(vg::ClassRegistry& registry) { registry.add<Entregas, SupplierPointsOfInterest, CompraCarretinha, AtivaAvisoCarretinha>(); }

}  // namespace game
