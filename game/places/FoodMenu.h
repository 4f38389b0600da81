#pragma once
// The food and drink on sale in the market, the pastry shop, the popcorn stand and the two
// bars: each item with its gain, price and sound, and each menu button and the item it
// sells. The two bars sell the same items, so their buttons share operations.
#include <array>
#include <cstddef>
#include <string_view>

namespace game::food {

// What an item sounds like when it is had: a bite, a can opened, a drink.
enum class Sound { Comendo, Lata, Suco };
// The hub's sound sources, under these names, in the order of Sound.
inline constexpr std::array<const char*, 3> kSoundFields = {"Comendo", "Lata", "Suco"};

// One item on sale: its operation, how much of the hunger bar it fills, its price in reais
// and its sound. An item reads as its operation's name.
struct Item {
  const char* name;
  float gain;
  int price;
  Sound sound;
  constexpr operator const char*() const { return name; }
};

// The items, one operation each, in the order of the menus. The popcorn stand's soda comes
// in a cup (the drink's sound, not the can's), and the bars pour their beer likewise.
inline constexpr std::array<Item, 27> kItems = {{
    {"TomaRefrigerante", 0.10f, 70, Sound::Lata},   {"TomaAgua", 0.05f, 40, Sound::Suco},
    {"TomaEnergetico", 0.15f, 90, Sound::Lata},     {"TomaGuaravitan", 0.10f, 50, Sound::Suco},
    {"ComeSalgadinho", 0.15f, 60, Sound::Comendo},  {"ComeBolacha", 0.10f, 30, Sound::Comendo},
    {"ComeChocolate", 0.15f, 70, Sound::Comendo},   {"ComePao", 0.05f, 20, Sound::Comendo},
    {"TomaRefrigerante2", 0.10f, 70, Sound::Lata},  {"TomaCaldoCana", 0.15f, 50, Sound::Suco},
    {"TomaEnergetico2", 0.15f, 90, Sound::Lata},    {"TomaGuaravitan2", 0.10f, 50, Sound::Suco},
    {"ComePastelQueijo", 0.10f, 40, Sound::Comendo}, {"ComeCoxinha", 0.10f, 30, Sound::Comendo},
    {"ComePastelCarne", 0.10f, 40, Sound::Comendo}, {"ComeMistinho", 0.10f, 30, Sound::Comendo},
    {"TomaRefrigerante3", 0.10f, 70, Sound::Suco},  {"ComePipocaSalgada", 0.10f, 40, Sound::Comendo},
    {"ComePipocaDoce", 0.10f, 40, Sound::Comendo},  {"TomaRefrigerante4", 0.10f, 70, Sound::Lata},
    {"TomaCaldoCana2", 0.15f, 50, Sound::Suco},     {"TomaEnergetico3", 0.15f, 90, Sound::Lata},
    {"TomaCerveja", 0.20f, 60, Sound::Suco},        {"ComePastelQueijo2", 0.10f, 40, Sound::Comendo},
    {"ComeCoxinha2", 0.10f, 30, Sound::Comendo},    {"ComePastelCarne2", 0.10f, 40, Sound::Comendo},
    {"ComeMistinho2", 0.10f, 30, Sound::Comendo},
}};

struct MenuButton {
  const char* field;  // the hub's field that holds the button
  std::size_t item;   // index into kItems
};

constexpr std::size_t item(std::string_view name) {
  for (std::size_t i = 0; i < kItems.size(); ++i)
    if (name == kItems[i].name) return i;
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
