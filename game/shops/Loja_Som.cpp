/*
 * Runs one model's sound shop on top of ShopCatalogue, which does the browsing, buying and button
 * states through the View that view() builds. Prompt, menu and fit presses arrive by the bindings
 * made in start(), and update() steps the catalogue while this copy's model is the driven one. The
 * fitted system is kept apart from ownership, as a number under systemKey(), and start() puts it
 * back after checking that it is owned.
 */
#include "game/shops/Loja_Som.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Store.h"
#include "game/platform/ui/BindClick.h"
#include "game/shops/CarModels.h"

namespace game {
namespace {

// The table is built once, on the first call, and model must be a valid family index. Sound 2 of
// family 0 sits at t[0][1] and reads "Som2" followed by that family's suffix.
const std::array<std::string, DataGame::kSounds>& keysOf(int model) {
  static const auto table = [] {
    std::array<std::array<std::string, DataGame::kSounds>, DataGame::kFamilies> t;
    for (int f = 0; f < DataGame::kFamilies; ++f)
      for (int n = 1; n <= DataGame::kSounds; ++n) t[f][n - 1] = "Som" + std::to_string(n) + DataGame::kFamilySuffix[f];
    return t;
  }();
  return table[model];
}

void show(vg::ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

void Loja_Som::fields(vg::FieldVisitor& v) {
  seen_.forget();  // a visitor may point the lists elsewhere
  VG_FIELDS(v, CanvasVeiculo, CameraVeiculo, CameraLojaSom, DesativaBotaoPersonagem, IconeLojasSom,
               CanvasDesejaEntrarLojaSom, CanvasLojaSom, DesejaEntrarLojaSom, DesativaSons, SonsVeiculo,
               BotoesComprarSom, BotaoEscolherSom, DinheiroInsuficienteSons, BotaoAnteriorSom, BotaoProximoSom,
               QuantidadeSom, SomPai, Som1, Som2, Som3, AtivaSom1, AtivaSom2, AtivaSom3, SomEst1, SomEst2, SomEst3,
               BotaoMusica);
}

bool Loja_Som::acting() const { return CarModels::drivenFamily() == model_; }

ShopCatalogue::View Loja_Som::view() {
  // Pointers to the fields, in item order, so a renderer assigned to a field later is still the
  // one hidden when its system is bought.
  displays_ = {&SomEst1, &SomEst2, &SomEst3};
  return {classInfo().name.c_str(), DataGame::SonsIndex[model_], DataGame::SomFloat[model_], DataGame::Som[model_],
          keysOf(model_),           SonsVeiculo,                 BotoesComprarSom,           BotaoEscolherSom,
          displays_,                DinheiroInsuficienteSons,    BotaoAnteriorSom,           BotaoProximoSom,
          QuantidadeSom,            store()};
}

// Each copy binds its buttons whatever car is driven, and acting() is asked at the press, so a
// change of car needs no new binding.
void Loja_Som::start() {
  vg::bindClick(DesejaEntrarLojaSom, *this, [](Loja_Som& s) {
    if (s.acting()) s.AbreLojaSOM();
  });
  vg::Ref<vg::Button>* fits[] = {&AtivaSom1, &AtivaSom2, &AtivaSom3};
  for (int n = 1; n <= DataGame::kSounds; ++n)
    vg::bindClick(*fits[n - 1], *this, [n](Loja_Som& s) {
      if (s.acting()) s.Ativa(n);
    });
  // The scene's own binding turns the sound off; this one remembers it.
  vg::bindClick(DesativaSons, *this, [](Loja_Som& s) {
    if (s.acting()) s.Desliga();
  });
  if (acting()) restoreSystem();
}

std::string Loja_Som::systemKey() const { return std::string("SomEstilo") + DataGame::kFamilySuffix[model_]; }

// 0 is the value restoreSystem() takes for no system, so the next start leaves the sound off
// without a warning.
void Loja_Som::Desliga() { store().setInt(systemKey(), 0); }

void Loja_Som::restoreSystem() {
  const std::string key = systemKey();
  const int som = store().getInt(key, 0);
  if (som == 0) return;
  // The save is outside input: a system outside the three, or one this model does not own,
  // leaves the car without sound.
  if (som < 1 || som > DataGame::kSounds || DataGame::SomFloat[model_][som - 1] != 1) {
    log().warning(std::string(classInfo().name) + ": the stored sound system " + std::to_string(som) + " under \"" +
                  key + "\" is not one this model owns; no system is fitted");
    return;
  }
  Ativa(som);
}

void Loja_Som::AbreLojaSOM() {
  show(CanvasVeiculo, false);
  show(CameraVeiculo, false);
  show(CameraLojaSom, true);
  show(DesativaBotaoPersonagem, false);
  show(SomPai, true);
  show(CanvasLojaSom, true);
  show(IconeLojasSom, false);
  show(CanvasDesejaEntrarLojaSom, false);
}

void Loja_Som::Comprar(int som) {
  if (!acting() || som < 1 || som > DataGame::kSounds) return;
  auto v = view();
  // Systems count from 1 and the catalogue from 0: system 2 is item 1, at 3000.
  ShopCatalogue::buy(v, som - 1, kPrices[som - 1]);
}

void Loja_Som::Proximo() {
  if (!acting()) return;
  auto v = view();
  ShopCatalogue::next(v);
}

void Loja_Som::Anterior() {
  if (!acting()) return;
  auto v = view();
  ShopCatalogue::previous(v);
}

void Loja_Som::update() {
  if (!acting()) {
    seen_.forget();  // when it acts again, the world has moved on
    return;
  }
  auto v = view();
  ShopCatalogue::step(v, seen_, world(), log(), cursor_);
}

void Loja_Som::Ativa(int som) {
  if (som < 1 || som > DataGame::kSounds) return;
  DesativaSons->gameObject().setActive(true);
  show(BotaoMusica, true);
  vg::ObjectRef* systems[] = {&Som1, &Som2, &Som3};
  // Exactly one system ends up on: for som 2, Som2 is switched on and Som1 and Som3 off.
  for (int n = 1; n <= DataGame::kSounds; ++n) show(*systems[n - 1], n == som);
  store().setInt(systemKey(), som);
}

}  // namespace game
