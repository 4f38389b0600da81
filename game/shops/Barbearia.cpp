/*
 * Sells hair colours and paints the hair material with the chosen one. Button clicks, bound in
 * start, and the named operations both end in Comprar or Muda, so either way in follows the same
 * rules. Comprar records a purchase in DataGame, and update copies that record to the store,
 * raises the matching owned flags and swaps the buy buttons for choose buttons. Black has no row
 * in the table and is wired up separately, since it is never bought.
 */
#include "game/shops/Barbearia.h"

#include "game/platform/GameObject.h"
#include "game/platform/Store.h"
#include "game/platform/ui/BindClick.h"

namespace game {
namespace {

const std::array<std::string, DataGame::kHairColours> kKeys{"Cabelo1", "Cabelo2", "Cabelo3", "Cabelo4", "Cabelo5"};

void show(const vg::Ref<vg::Button>& b, bool on) {
  if (b) b->gameObject().setActive(on);
}

}  // namespace

using B = Barbearia;
// Row n - 1 is colour n, and the same index picks its store key, its CabeloFloat entry and its
// Cabelo flag. Reordering the rows alone would attach a recorded purchase to another colour.
const std::array<B::Row, DataGame::kHairColours> B::kRows{{
    {"ComprarCabeloVermelho", "MudaCabeloVermelho", &B::CompraBotaoVermelho, &B::BotaoVermelho, &B::Vermelho},
    {"ComprarCabeloRoxo", "MudaCabeloRoxo", &B::CompraBotaoRoxo, &B::BotaoRoxo, &B::Roxo},
    {"ComprarCabeloBranco", "MudaCabeloBranco", &B::CompraBotaoBranco, &B::BotaoBranco, &B::Branco},
    {"ComprarCabeloAmarelo", "MudaCabeloAmarelo", &B::CompraBotaoAmarelo, &B::BotaoAmarelo, &B::Amarelo},
    {"ComprarCabeloVerde", "MudaCabeloVerde", &B::CompraBotaoVerde, &B::BotaoVerde, &B::Verde},
}};

void B::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Cabelo, DinheiroInsuficienteBarbearia, CompraBotaoVermelho, CompraBotaoRoxo, CompraBotaoBranco,
               CompraBotaoAmarelo, CompraBotaoVerde, BotaoVermelho, BotaoRoxo, BotaoPreto, BotaoBranco, BotaoAmarelo,
               BotaoVerde, Vermelho, Roxo, Preto, Branco, Amarelo, Verde);
}

void B::operations(vg::Operations<B>& ops) {
  for (int n = 1; n <= DataGame::kHairColours; ++n) {
    const Row& r = kRows[n - 1];
    ops.add(r.buy, [n](B& b) { b.Comprar(n); });
    ops.add(r.choose, [colour = r.colour](B& b) { b.Muda(b.*colour); });
  }
  ops.add("MudaCabeloPreto", [](B& b) { b.Muda(b.Preto); });
}

void B::start() {
  // The number is captured by value because the handler runs after the loop has ended.
  for (int n = 1; n <= DataGame::kHairColours; ++n) vg::bindClick(this->*kRows[n - 1].buyButton, *this, [n](B& b) {
      b.Comprar(n);
    });
  // Choose buttons in the order red, purple, black, white, yellow, green.
  const std::pair<vg::Ref<vg::Button> B::*, vg::Color B::*> choose[] = {
      {&B::BotaoVermelho, &B::Vermelho}, {&B::BotaoRoxo, &B::Roxo},         {&B::BotaoPreto, &B::Preto},
      {&B::BotaoBranco, &B::Branco},     {&B::BotaoAmarelo, &B::Amarelo}, {&B::BotaoVerde, &B::Verde}};
  for (auto [button, colour] : choose) vg::bindClick(this->*button, *this, [colour](B& b) { b.Muda(b.*colour); });
}

// The number must be 1 to 5, as it indexes the arrays unchecked. Exactly 500 is enough and leaves
// 0; 499 brings up the notice and changes nothing else.
void B::Comprar(int cor) {
  float& owned = DataGame::CabeloFloat[cor - 1];
  // An owned colour is never charged again, even pressed twice before its button hides.
  if (owned == 1) return;
  if (DataGame::Result < kPrice) {
    if (DinheiroInsuficienteBarbearia) DinheiroInsuficienteBarbearia->setActive(true);
    return;
  }
  show(this->*kRows[cor - 1].chooseButton, true);
  show(this->*kRows[cor - 1].buyButton, false);
  owned = 1;
  DataGame::Result -= kPrice;
}

void B::Muda(const vg::Color& c) { Cabelo->color = c; }

void B::update() {
  for (int i = 0; i < DataGame::kHairColours; ++i) store().setFloat(kKeys[i], DataGame::CabeloFloat[i]);
  // Flags are only raised here, never lowered, so a colour whose flag is already set gets its
  // choose button even when its float is not 1.
  for (int i = 0; i < DataGame::kHairColours; ++i)
    if (DataGame::CabeloFloat[i] == 1) DataGame::Cabelo[i] = true;
  for (int i = 0; i < DataGame::kHairColours; ++i) {
    if (!DataGame::Cabelo[i]) continue;
    show(this->*kRows[i].chooseButton, true);
    show(this->*kRows[i].buyButton, false);
  }
}

}  // namespace game
