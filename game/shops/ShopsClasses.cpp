/*
 * Adds the shop components to the class registry. The wheel shop and the sound-system shop are
 * each entered as the base class plus one ShopCopy per further car family. A copy is a type of its
 * own because its name and row number are template arguments, and it hands that number to the base
 * constructor. The other components are entered just as they are.
 */
#include "game/shops/ShopsClasses.h"

#include "game/shops/Barbearia.h"
#include "game/shops/Galeria.h"
#include "game/shops/Loja_Rodas.h"
#include "game/shops/Loja_Som.h"
#include "game/shops/Oficina.h"
#include "game/shops/PortaoLojaSom.h"
#include "game/shops/SalvarCorMaterial.h"
#include "game/shops/SaveFarol.h"
#include "game/shops/ShopCopy.h"
#include "game/shops/SuspOficina.h"
#include "game/shops/SuspensionSave.h"
#include "game/shops/TrocaCorPintura.h"

namespace game {
namespace {

// The per-model copies: one class each over its row of the model table (DataGame's
// families 1 … 5).
constexpr char kRodasEVOQUE[] = "Loja_RodasEVOQUE", kRodasFOX[] = "Loja_RodasFOX", kRodasKOMBI[] = "Loja_RodasKOMBI",
               kRodasSAVEIRO[] = "Loja_RodasSAVEIRO", kRodasSW4[] = "Loja_RodasSW4";
// Named arrays, because a string literal cannot be a template argument while a constexpr array at
// namespace scope can.
constexpr char kSomEVOQUE[] = "Loja_SomEVOQUE", kSomFOX[] = "Loja_SomFOX", kSomKOMBI[] = "Loja_SomKOMBI",
               kSomSAVEIRO[] = "Loja_SomSAVEIRO", kSomSW4[] = "Loja_SomSW4";

}  // namespace

void registerShopsClasses(vg::ClassRegistry& registry) {
  // The number follows DataGame::kFamilySuffix: "FOX" is at index 2 there, so kRodasFOX takes 2.
  registry.add<Loja_Rodas, ShopCopy<Loja_Rodas, kRodasEVOQUE, 1>, ShopCopy<Loja_Rodas, kRodasFOX, 2>,
               ShopCopy<Loja_Rodas, kRodasKOMBI, 3>, ShopCopy<Loja_Rodas, kRodasSAVEIRO, 4>,
               ShopCopy<Loja_Rodas, kRodasSW4, 5>>();
  registry.add<Loja_Som, ShopCopy<Loja_Som, kSomEVOQUE, 1>, ShopCopy<Loja_Som, kSomFOX, 2>,
               ShopCopy<Loja_Som, kSomKOMBI, 3>, ShopCopy<Loja_Som, kSomSAVEIRO, 4>, ShopCopy<Loja_Som, kSomSW4, 5>>();
  registry.add<PortaoLojaSom, Oficina, SuspOficina, SuspensionSave, SaveFarol, TrocaCorPintura, SalvarCorMaterial,
               Galeria, Barbearia>();
}

}  // namespace game
