#include "game/shops/Loja_Rodas.h"

#include "game/platform/GameObject.h"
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
          QuantidadeRodas};
}

void Loja_Rodas::start() {
  // Each copy binds its fit buttons; a copy that does not belong to the driven car's model
  // leaves the press to the one that does.
  vg::Ref<vg::Button>* fits[] = {&AtivaRodasOriginais, &AtivaRodaEsportiva1, &AtivaRodaEsportiva2, &AtivaOrbital,
                                 &AtivaBBS};
  for (int style = 0; style < 5; ++style)
    vg::bindClick(*fits[style], *this, [style](Loja_Rodas& s) {
      if (s.acting()) s.Ativa(style);
    });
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
  if (!acting()) return;
  auto v = view();
  ShopCatalogue::step(v, store(), log(), cursor_);
}

void Loja_Rodas::Ativa(int style) {
  // The way back to the original wheels is offered only while another style is fitted.
  AtivaRodasOriginais->gameObject().setActive(style != 0);
  const std::vector<vg::ObjectRef>* sets[] = {&RodasOriginais, &RodaEsportiva1, &RodaEsportiva2, &RodaOrbital,
                                              &RodaBBS};
  for (int s = 0; s < 5; ++s)
    for (const vg::ObjectRef& wheel : *sets[s])
      if (wheel) wheel->setActive(s == style);
}

}  // namespace game
