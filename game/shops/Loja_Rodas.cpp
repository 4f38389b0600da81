#include "game/shops/Loja_Rodas.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Store.h"
#include "game/platform/ui/BindClick.h"
#include "game/shops/CarModels.h"

namespace game {
namespace {

const std::array<std::string, DataGame::kWheels>& keysOf(int model) {
  static const auto table = [] {
    std::array<std::array<std::string, DataGame::kWheels>, DataGame::kFamilies> t;
    for (int f = 0; f < DataGame::kFamilies; ++f)
      for (int n = 1; n <= DataGame::kWheels; ++n)
        t[f][n - 1] = "Roda" + std::to_string(n) + DataGame::kFamilySuffix[f];
    return t;
  }();
  return table[model];
}

}  // namespace

void Loja_Rodas::fields(vg::FieldVisitor& v) {
  seen_.forget();  // a visitor may point the lists elsewhere
  VG_FIELDS(v, DinheiroInsuficienteRodas, RodasVeiculo, BotoesComprar, BotaoEscolher, BotaoAnterior, BotaoProximo,
               QuantidadeRodas, RodasOriginais, RodaEsportiva1, RodaEsportiva2, RodaOrbital, RodaBBS,
               Esportiva1Estatica, Esportiva2Estatica, OrbitalEstatica, BBSEstatica, AtivaRodasOriginais,
               AtivaRodaEsportiva1, AtivaRodaEsportiva2, AtivaOrbital, AtivaBBS);
}

bool Loja_Rodas::acting() const { return CarModels::drivenFamily() == model_; }

ShopCatalogue::View Loja_Rodas::view() {
  displays_ = {&Esportiva1Estatica, &Esportiva2Estatica, &OrbitalEstatica, &BBSEstatica};
  return {classInfo().name.c_str(),
          DataGame::RodasIndex[model_],
          DataGame::RodaFloat[model_],
          DataGame::Roda[model_],
          keysOf(model_),
          RodasVeiculo,
          BotoesComprar,
          BotaoEscolher,
          displays_,
          DinheiroInsuficienteRodas,
          BotaoAnterior,
          BotaoProximo,
          QuantidadeRodas,
          store()};
}

void Loja_Rodas::start() {
  // Each copy binds its fit buttons; a copy that does not belong to the driven car's model
  // leaves the press to the one that does.
  vg::Ref<vg::Button>* fits[] = {&AtivaRodasOriginais, &AtivaRodaEsportiva1, &AtivaRodaEsportiva2, &AtivaOrbital,
                                 &AtivaBBS};
  for (int style = 0; style < kStyles; ++style)
    vg::bindClick(*fits[style], *this, [style](Loja_Rodas& s) {
      if (s.acting()) s.Ativa(style);
    });
  if (acting()) restoreStyle();
}

std::string Loja_Rodas::styleKey() const { return std::string("RodasEstilo") + DataGame::kFamilySuffix[model_]; }

void Loja_Rodas::restoreStyle() {
  const std::string key = styleKey();
  if (!store().hasKey(key)) return;
  const int style = store().getInt(key, 0);
  // The save is outside input: a style outside the five, or a wheel this model does not own,
  // leaves the wheels as the scene has them.
  if (style < 0 || style >= kStyles) {
    log().warning(std::string(classInfo().name) + ": the stored wheel style " + std::to_string(style) + " under \"" +
                  key + "\" is not one of the " + std::to_string(kStyles) + " styles; the wheels stay as they are");
    return;
  }
  if (style > 0 && DataGame::RodaFloat[model_][style - 1] != 1) {
    log().warning(std::string(classInfo().name) + ": the stored wheel style " + std::to_string(style) + " under \"" +
                  key + "\" is a wheel this model does not own; the wheels stay as they are");
    return;
  }
  Ativa(style);
}

void Loja_Rodas::Comprar(int roda) {
  if (!acting() || roda < 1 || roda > DataGame::kWheels) return;
  auto v = view();
  ShopCatalogue::buy(v, roda - 1, kPrices[roda - 1]);
}

void Loja_Rodas::Proximo() {
  if (!acting()) return;
  auto v = view();
  ShopCatalogue::next(v);
}

void Loja_Rodas::Anterior() {
  if (!acting()) return;
  auto v = view();
  ShopCatalogue::previous(v);
}

void Loja_Rodas::update() {
  if (!acting()) {
    seen_.forget();  // when it acts again, the world has moved on
    return;
  }
  auto v = view();
  ShopCatalogue::step(v, seen_, world(), log(), cursor_);
}

void Loja_Rodas::Ativa(int style) {
  // The way back to the original wheels is offered only while another style is fitted.
  AtivaRodasOriginais->gameObject().setActive(style != 0);
  const std::vector<vg::ObjectRef>* sets[] = {&RodasOriginais, &RodaEsportiva1, &RodaEsportiva2, &RodaOrbital,
                                              &RodaBBS};
  for (int s = 0; s < kStyles; ++s)
    for (const vg::ObjectRef& wheel : *sets[s])
      if (wheel) wheel->setActive(s == style);
  store().setInt(styleKey(), style);
}

}  // namespace game
