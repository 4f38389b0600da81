#pragma once
// The food and drink on sale in the market, the pastry shop, the popcorn stand and the two
// bars: each menu button and the item it sells. The two bars sell the same items, so
// their buttons share operations.
#include <array>
#include <cstddef>
#include <string_view>

namespace game::food {

// The items, one operation each, in the order of the menus.
inline constexpr std::array<const char*, 27> kItems = {
    "TomaRefrigerante", "TomaAgua", "TomaEnergetico", "TomaGuaravitan", "ComeSalgadinho", "ComeBolacha",
    "ComeChocolate", "ComePao", "TomaRefrigerante2", "TomaCaldoCana", "TomaEnergetico2", "TomaGuaravitan2",
    "ComePastelQueijo", "ComeCoxinha", "ComePastelCarne", "ComeMistinho", "TomaRefrigerante3", "ComePipocaSalgada",
    "ComePipocaDoce", "TomaRefrigerante4", "TomaCaldoCana2", "TomaEnergetico3", "TomaCerveja", "ComePastelQueijo2",
    "ComeCoxinha2", "ComePastelCarne2", "ComeMistinho2",
};

struct MenuButton {
  const char* field;  // the hub's field that holds the button
  std::size_t item;   // index into kItems
};

constexpr std::size_t item(std::string_view name) {
  for (std::size_t i = 0; i < kItems.size(); ++i)
    if (name == kItems[i]) return i;
  return kItems.size();  // fails the check below at compile time
}

// Market (8), pastry shop (8), popcorn stand (3), bar (8), second bar (8).
inline constexpr std::array<MenuButton, 35> kButtons = {{
    {"Refrigerante", item("TomaRefrigerante")},     {"Agua", item("TomaAgua")},
    {"Energetico", item("TomaEnergetico")},         {"Guaravitan", item("TomaGuaravitan")},
    {"Salgadinho", item("ComeSalgadinho")},         {"Bolacha", item("ComeBolacha")},
    {"Chocolate", item("ComeChocolate")},           {"PaoFrances", item("ComePao")},
    {"Refrigerante2", item("TomaRefrigerante2")},   {"CaldoCana", item("TomaCaldoCana")},
    {"Energetico2", item("TomaEnergetico2")},       {"Guaravitan2", item("TomaGuaravitan2")},
    {"PastelQueijo", item("ComePastelQueijo")},     {"Coxinha", item("ComeCoxinha")},
    {"PastelCarne", item("ComePastelCarne")},       {"Mistinho", item("ComeMistinho")},
    {"Refrigerante3", item("TomaRefrigerante3")},   {"PipocaSalgada", item("ComePipocaSalgada")},
    {"PipocaDoce", item("ComePipocaDoce")},         {"Refrigerante4", item("TomaRefrigerante4")},
    {"CaldoCana2", item("TomaCaldoCana2")},         {"Energetico3", item("TomaEnergetico3")},
    {"Cerveja", item("TomaCerveja")},               {"PastelQueijo2", item("ComePastelQueijo2")},
    {"Coxinha2", item("ComeCoxinha2")},             {"PastelCarne2", item("ComePastelCarne2")},
    {"Mistinho2", item("ComeMistinho2")},           {"Refrigerante5", item("TomaRefrigerante4")},
    {"CaldoCana3", item("TomaCaldoCana2")},         {"Energetico4", item("TomaEnergetico3")},
    {"Cerveja2", item("TomaCerveja")},              {"PastelQueijo3", item("ComePastelQueijo2")},
    {"Coxinha3", item("ComeCoxinha2")},             {"PastelCarne3", item("ComePastelCarne2")},
    {"Mistinho3", item("ComeMistinho2")},
}};

constexpr bool everyButtonSellsAnItem() {
  for (const MenuButton& b : kButtons)
    if (b.item >= kItems.size()) return false;
  return true;
}
static_assert(everyButtonSellsAnItem(), "a menu button names an item that is not on sale");

}  // namespace game::food
