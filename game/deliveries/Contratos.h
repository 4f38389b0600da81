#pragma once
// The delivery contracts as tables: five suppliers, fifteen destinations, six cargos, five
// fees with their doubles, and nineteen contracts, each a row naming its supplier, its
// destination, its cargo, its fee and the fields of its buttons. `Entregas` declares its
// fields from these rows and runs one start and one finish over them.
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

#include "game/navigation/ExemploGPS.h"
#include "game/places/OffCanvas.h"
#include "game/places/OffCanvasPERSON.h"
#include "game/places/RowFields.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"

namespace game::entregas {

// A supplier: its menu of contracts, which its prompt shows while the car stands in it.
struct SupplierRow {
  const char* name;
  const char* menu;
};
inline constexpr std::array kSuppliers = {
    SupplierRow{"Correios", "EntregasCorreios"},
    SupplierRow{"DirectGaz", "EntregaGas"},
    SupplierRow{"Mercado", "EntregaMercado"},
    SupplierRow{"MaterialConstrucao", "EntregaMaterialConstrucao"},
    SupplierRow{"Porto", "EntregaPorto"},
};
enum Supplier : std::size_t { Correios, DirectGaz, Mercado, MaterialConstrucao, Porto };

// A destination: what a running delivery to it switches on, and its finish canvas.
struct DestinationRow {
  const char* canvas;
  const char* notice;  // the vehicle trigger that asks the driver to get out
  const char* finishTrigger;
  const char* marker;
  const char* gps;
};
struct DestinationRefs {
  vg::ObjectRef canvas;
  vg::Ref<OffCanvas> notice;
  vg::Ref<OffCanvasPERSON> finishTrigger;
  vg::ObjectRef marker;
  vg::Ref<ExemploGPS> gps;
};
inline constexpr std::array kDestinations = {
    DestinationRow{"CvsTerminaLojaRoupas", "AvisoTerminaLojaRoupaTRIGGER", "TerminaLojaRoupaTRIGGER", "TerminaLojaRoupa",
                   "LojaRoupaGPS"},
    DestinationRow{"CvsTerminaOficinaTavim", "AvisoTerminaOficinaTavimTRIGGER", "TerminaOficinaTavimTRIGGER",
                   "TerminaOficinaTavim", "OficinaTavimGPS"},
    DestinationRow{"CvsTerminaGaragem", "AvisoTerminaGaragemMunicipalTRIGGER", "TerminaGaragemMunicipalTRIGGER",
                   "TerminaGaragemMunicipal", "GaragemMunicipalGPS"},
    DestinationRow{"CvsTerminaShoopingKova", "AvisoTerminaShoopingKovaGTRIGGER", "TerminaShoopingKovaGTRIGGER",
                   "TerminaShoopingKovaG", "ShoopingKovaGPS"},
    DestinationRow{"CvsBarDoQuiroldo", "AvisoTerminaBardoQuiroldoTRIGGER", "TerminaBardoQuiroldoTRIGGER",
                   "TerminaBardoQuiroldo", "BardoQuiroldoGPS"},
    DestinationRow{"CvsCasaDoZembro", "AvisoTerminaCasadoZembroTRIGGER", "TerminaCasadoZembroTRIGGER",
                   "TerminaCasadoZembro", "CasadoZembroGPS"},
    DestinationRow{"CvsEscola", "AvisoTerminaEscolaTRIGGER", "TerminaEscolaTRIGGER", "TerminaEscola", "EscolaGPS"},
    DestinationRow{"CvsDelegacia", "AvisoTerminaDelegaciaTRIGGER", "TerminaDelegaciaTRIGGER", "TerminaDelegacia",
                   "DelegaciaGPS"},
    DestinationRow{"CvsMercadinho", "AvisoTerminaMercadinhoTRIGGER", "TerminaMercadinhoTRIGGER", "TerminaMercadinho",
                   "MercadinhoGPS"},
    DestinationRow{"CvsConveniencia", "AvisoTerminaConvenienciaMorviTRIGGER", "TerminaConvenienciaMorviTRIGGER",
                   "TerminaConvenienciaMorvi", "ConvenienciaMorviGPS"},
    DestinationRow{"CvsSorveteria", "AvisoTerminaSorveteriaTRIGGER", "TerminaSorveteriaTRIGGER", "TerminaSorveteria",
                   "SorveteriaGPS"},
    DestinationRow{"CvsBarDoMorro", "AvisoTerminaBardoMorroTRIGGER", "TerminaBardoMorroTRIGGER", "TerminaBardoMorro",
                   "BardoMorroGPS"},
    DestinationRow{"CvsCampoFutebol", "AvisoTerminaCampoFutebolTRIGGER", "TerminaCampoFutebolTRIGGER",
                   "TerminaCampoFutebol", "CampoFutebolGPS"},
    DestinationRow{"CvsCasaDornelo", "AvisoTerminaCasaDoDorneloTRIGGER", "TerminaCasaDoDorneloTRIGGER",
                   "TerminaCasaDoDornelo", "CasaDoDorneloGPS"},
    DestinationRow{"CvsObra", "AvisoTerminaObraTRIGGER", "TerminaObraTRIGGER", "TerminaObra", "ObraGPS"},
};
enum Destination : std::size_t {
  LojaRoupa, OficinaTavim, GaragemMunicipal, ShoopingKova, BarDoQuiroldo, CasaDoZembro, Escola, Delegacia,
  Mercadinho, ConvenienciaMorvi, Sorveteria, BarDoMorro, CampoFutebol, CasaDoDornelo, Obra
};

// A cargo, shown on the car and on the trailer while a delivery of it runs.
struct CargoRow {
  const char* car;
  const char* trailer;
};
struct CargoRefs {
  vg::ObjectRef car, trailer;
};
inline constexpr std::array kCargos = {
    CargoRow{"Gas", "GasCarretinha"},
    CargoRow{"GalaoAgua", "GalaoAguaCarretinha"},
    CargoRow{"CaixasCorreios", "CaixasCorreiosCarretinha"},
    CargoRow{"CaixasMercado", "CaixasMercadoCarretinha"},
    CargoRow{"BlocosConstrucao", "BlocosConstrucaoCarretinha"},
    CargoRow{"AreiaConstrucao", "AreiaConstrucaoCarretinha"},
};
enum Cargo : std::size_t { GasCylinders, WaterJugs, ParcelBoxes, GroceryBoxes, Blocks, Sand };

// A fee: the plain pay and the doubled one, each with the text the paid notice shows.
struct FeeRow {
  int amount;  // reais, plain; the doubled pay adds twice this
  const char* pay;
  const char* text;
  const char* payDoubled;
  const char* textDoubled;
};
inline constexpr std::array kFees = {
    FeeRow{400, "Paga400", "R$400", "Paga400Dobrado800", "R$800"},
    FeeRow{600, "Paga600", "R$600", "Paga600Dobrado1200", "R$1.200"},
    FeeRow{700, "Paga700", "R$700", "Paga700Dobrado1400", "R$1.400"},
    FeeRow{900, "Paga900", "R$900", "Paga900Dobrado1800", "R$1.800"},
    FeeRow{1100, "Paga1100", "R$1.100", "Paga1100Dobrado2200", "R$2.200"},
};
constexpr std::size_t fee(int amount) {
  for (std::size_t i = 0; i < kFees.size(); ++i)
    if (kFees[i].amount == amount) return i;
  return kFees.size();
}

struct ContractRow {
  Supplier supplier;
  Destination destination;
  Cargo cargo;
  int fee;  // reais, plain
  const char* start;  // the operations
  const char* finish;
  const char* button;  // the fields: the contract's button in its supplier's menu
  const char* plain;   // the finish pair on the destination's canvas
  const char* doubled;
  // The objects shown and hidden for the pair where two suppliers serve one destination:
  // none when the pair's buttons are shown themselves.
  const char* pairPlain = nullptr;
  const char* pairDoubled = nullptr;
};
struct ContractRefs {
  vg::Ref<vg::Button> button, plain, doubled;
  vg::ObjectRef pairPlain, pairDoubled;
};

// In the order the scene start binds them. Contract 15 (building supplies to the corner
// shop) pays what every destination pays whoever serves it, 600 and 1200 as contract 9 to
// the same shop, through its own pair, whose objects are FreteMercado2 and FreteMercado22.
inline constexpr std::array kContracts = {
    ContractRow{Correios, LojaRoupa, ParcelBoxes, 700, "ComecouEntregaCorreiosRoupas", "TerminouEntregaCorreiosRoupas",
                "LojadeRoupas", "TerminaLojaRoupas", "TerminaLojaRoupasDobrado"},
    ContractRow{Correios, OficinaTavim, ParcelBoxes, 600, "ComecouEntregaCorreiosOficinaTavim",
                "TerminouEntregaOficinaTavim", "OficinadoTavim", "TerminaOficinaTavimn", "TerminaOficinaTavimnDobrado"},
    ContractRow{Correios, GaragemMunicipal, ParcelBoxes, 400, "ComecouEntregaCorreiosGaragemMunicipal",
                "TerminouEntregaGaragemMunicipal", "Garagem", "TerminaGaragemMunicipall",
                "TerminaGaragemMunicipallDobrado"},
    ContractRow{Correios, ShoopingKova, ParcelBoxes, 1100, "ComecouEntregaCorreiosShoopingKova",
                "TerminouEntregaShoopingKova", "ShoopingKova", "TerminaShoopinggKova", "TerminaShoopinggKovaDobrado"},
    ContractRow{DirectGaz, BarDoQuiroldo, GasCylinders, 700, "ComecouEntregaDirectGazBarDoQuiroldo",
                "TerminouEntregaBarDoQuiroldo", "BardoQuiroldo", "TerminaBardoQuiroldoo", "TerminaBardoQuiroldooDobrado"},
    ContractRow{DirectGaz, CasaDoZembro, WaterJugs, 400, "ComecouEntregaDirectGazCasaDoZembro",
                "TerminouEntregaCasaDoZembro", "CasadoZembro", "TerminaCasaDoZembror", "TerminaCasaDoZembrorDobrado"},
    ContractRow{DirectGaz, Escola, GasCylinders, 600, "ComecouEntregaDirectGazEscola", "TerminouEntregaEscola", "Escola",
                "TerminaEscolaa", "TerminaEscolaaDobrado"},
    ContractRow{DirectGaz, Delegacia, WaterJugs, 1100, "ComecouEntregaDirectGazDelegacia", "TerminouEntregaDelegacia",
                "Delegacia", "TerminaDelegaciaa", "TerminaDelegaciaaDobrado"},
    ContractRow{Mercado, Mercadinho, GroceryBoxes, 600, "ComecouEntregaMercadoMercadinho",
                "TerminouEntregaMercadoMercadinho", "Mercadinho2", "TerminaMercadinhoo2", "TerminaMercadinhoo2Dobrado",
                "FreteMercado1", "FreteMercado11"},
    ContractRow{Mercado, ConvenienciaMorvi, GroceryBoxes, 400, "ComecouEntregaMercadoConveniencia",
                "TerminouEntregaMercadoConveniencia", "Conveniencia", "TerminaConvenienciaa",
                "TerminaConvenienciaaDobrado"},
    ContractRow{Mercado, Sorveteria, GroceryBoxes, 700, "ComecouEntregaMercadoSorveteria",
                "TerminouEntregaMercadoSorveteria", "Sorveteria", "TerminaSorveteriaa", "TerminaSorveteriaaDobrado"},
    ContractRow{Mercado, BarDoMorro, GroceryBoxes, 400, "ComecouEntregaMercadoBarDoMorro",
                "TerminouEntregaMercadoBardoMorro", "BardoMorro", "TerminaBarDoMorroo", "TerminaBarDoMorrooDobrado"},
    ContractRow{MaterialConstrucao, CampoFutebol, Blocks, 900, "ComecouEntregaMaterialConstrucaoCampoFutebol",
                "TerminouEntregaMaterialConstrucaoCampoFutebol", "CampodeFutebol", "TerminaCampodeFuteboll",
                "TerminaCampodeFutebollDobrado"},
    ContractRow{MaterialConstrucao, CasaDoDornelo, Blocks, 700, "ComecouEntregaMaterialConstrucaoCasaDoDornelo",
                "TerminouEntregaMaterialConstrucaoCasaDoDornelo", "CasadoDornelo", "TerminaCasaDoDornelon",
                "TerminaCasaDoDornelonDobrado"},
    ContractRow{MaterialConstrucao, Mercadinho, Sand, 600, "ComecouEntregaMaterialConstrucaoMercadinho",
                "TerminouEntregaMaterialConstrucaoMercadinho", "Mercadinho", "TerminaMercadinhoo",
                "TerminaMercadinhooDobrado", "FreteMercado2", "FreteMercado22"},
    ContractRow{MaterialConstrucao, Obra, Sand, 1100, "ComecouEntregaMaterialConstrucaoObra",
                "TerminouEntregaMaterialConstrucaoObra", "Obra", "TerminaObraa", "TerminaObraaDobrado"},
    ContractRow{Porto, LojaRoupa, ParcelBoxes, 700, "ComecouEntregaPortoRoupas", "TerminouEntregaPortoRoupas",
                "LojadeRoupas2", "TerminaLojaRoupas2", "TerminaLojaRoupasDobrado2"},
    ContractRow{Porto, OficinaTavim, ParcelBoxes, 600, "ComecouEntregaPortoOficinaTavim",
                "TerminouEntregaPortoOficinaTavim", "OficinadoTavim2", "TerminaOficinaTavimn2",
                "TerminaOficinaTavimnDobrado2"},
    ContractRow{Porto, ShoopingKova, ParcelBoxes, 1100, "ComecouEntregaPortoShoopingKova",
                "TerminouEntregaPortoShoopingKova", "ShoopingKova2", "TerminaShoopinggKova2",
                "TerminaShoopinggKovaDobrado2"},
};

// How many contracts go to a destination: where two do, each start shows its own pair and
// hides the other's, and the finish hides both.
constexpr std::size_t contractsTo(Destination d) {
  std::size_t n = 0;
  for (const auto& c : kContracts) n += c.destination == d;
  return n;
}

constexpr bool everyContractIsWhole() {
  for (std::size_t i = 0; i < kContracts.size(); ++i) {
    const ContractRow& c = kContracts[i];
    if (fee(c.fee) == kFees.size()) return false;  // a fee without its pays
    for (std::size_t j = 0; j < i; ++j) {  // no operation and no button serves two contracts
      const ContractRow& o = kContracts[j];
      for (const char* a : {c.start, c.finish, c.button, c.plain, c.doubled})
        for (const char* b : {o.start, o.finish, o.button, o.plain, o.doubled})
          if (std::string_view(a) == b) return false;
    }
  }
  for (std::size_t d = 0; d < kDestinations.size(); ++d)
    if (contractsTo(static_cast<Destination>(d)) == 0) return false;
  return true;
}
static_assert(everyContractIsWhole(), "a contract has no pay for its fee, shares a name, or a destination has none");

}  // namespace game::entregas
