#pragma once
// The bus job's three lines as one table: each row names the bus job's fields for one line
// (its button, root object, first stop's GPS target, icon, component and waiting people, the
// objects cleared at the pay, the line end's icon, prompt trigger, pay prompt and pay
// buttons), its operations, its destination signs and its plain fee; the doubled fee is
// twice the plain one.
#include <array>
#include <tuple>

#include "game/jobs/PontoDeOnibus.h"
#include "game/navigation/ExemploGPS.h"
#include "game/places/OffCanvasComVelocidade.h"
#include "game/places/RowFields.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"

namespace game::linhas {

struct LinhaRow {
  const char* begin;  // the operations
  const char* pay;
  const char* payDoubled;
  const char* frontSign;
  const char* rearSign;
  int fee;  // reais, plain
  const char* button;  // the fields
  const char* root;
  const char* firstGps;
  const char* firstIcon;
  const char* firstStop;
  const char* firstPeople;
  const char* objects;
  const char* paths;
  const char* alightingPaths;
  const char* alightingPeople;
  const char* endIcon;
  const char* endTrigger;
  const char* payCanvas;
  const char* payButton;
  const char* payDoubledButton;
};

struct LinhaRefs {
  vg::Ref<vg::Button> button;
  vg::ObjectRef root;
  vg::Ref<ExemploGPS> firstGps;
  vg::ObjectRef firstIcon;
  vg::Ref<PontoDeOnibus> firstStop;
  vg::ObjectRef firstPeople, objects, paths, alightingPaths, alightingPeople, endIcon;
  vg::Ref<OffCanvasComVelocidade> endTrigger;
  vg::ObjectRef payCanvas;
  vg::Ref<vg::Button> payButton, payDoubledButton;
};

inline constexpr std::array kLinhas = {
    LinhaRow{"IniciaRota1", "TerminaRota1", "TerminaRota1Dobrado", "LINHA 25", "25", 600, "BTNRota1", "Rota1",
             "InicioRota1", "IconeInicial1", "InicialDaRota1", "PessoasPonto1", "ObjRota1", "PathsRota1",
             "PathsDesceBusRota1", "PessoasDesceBusRota1", "IconeTerminaRota1", "TriggerTerminaRota1",
             "CanvasTerminaRota1", "PagaRota1", "PagaRota1Dobrado"},
    LinhaRow{"IniciaRota2", "TerminaRota2", "TerminaRota2Dobrado", "LINHA 22", "22", 500, "BTNRota2", "Rota2",
             "InicioRota2", "IconeInicial2", "InicialDaRota2", "PessoasPonto2", "ObjRota2", "PathsRota2",
             "PathsDesceBusRota2", "PessoasDesceBusRota2", "IconeTerminaRota2", "TriggerTerminaRota2",
             "CanvasTerminaRota2", "PagaRota2", "PagaRota2Dobrado"},
    LinhaRow{"IniciaRota3", "TerminaRota3", "TerminaRota3Dobrado", "LINHA 13", "13", 350, "BTNRota3", "Rota3",
             "InicioRota3", "IconeInicial3", "InicialDaRota3", "PessoasPonto3", "ObjRota3", "PathsRota3",
             "PathsDesceBusRota3", "PessoasDesceBusRota3", "IconeTerminaRota3", "TriggerTerminaRota3",
             "CanvasTerminaRota3", "PagaRota3", "PagaRota3Dobrado"},
};

inline constexpr rows::Role kButton{&LinhaRow::button, &LinhaRefs::button};
inline constexpr rows::Role kRoot{&LinhaRow::root, &LinhaRefs::root};
inline constexpr rows::Role kFirstGps{&LinhaRow::firstGps, &LinhaRefs::firstGps};
inline constexpr rows::Role kFirstIcon{&LinhaRow::firstIcon, &LinhaRefs::firstIcon};
inline constexpr rows::Role kFirstStop{&LinhaRow::firstStop, &LinhaRefs::firstStop};
inline constexpr rows::Role kFirstPeople{&LinhaRow::firstPeople, &LinhaRefs::firstPeople};
inline constexpr rows::Role kObjects{&LinhaRow::objects, &LinhaRefs::objects};
inline constexpr rows::Role kPaths{&LinhaRow::paths, &LinhaRefs::paths};
inline constexpr rows::Role kAlightingPaths{&LinhaRow::alightingPaths, &LinhaRefs::alightingPaths};
inline constexpr rows::Role kAlightingPeople{&LinhaRow::alightingPeople, &LinhaRefs::alightingPeople};
inline constexpr rows::Role kEndIcon{&LinhaRow::endIcon, &LinhaRefs::endIcon};
inline constexpr rows::Role kEndTrigger{&LinhaRow::endTrigger, &LinhaRefs::endTrigger};
inline constexpr rows::Role kPayCanvas{&LinhaRow::payCanvas, &LinhaRefs::payCanvas};
inline constexpr rows::Role kPayButton{&LinhaRow::payButton, &LinhaRefs::payButton};
inline constexpr rows::Role kPayDoubledButton{&LinhaRow::payDoubledButton, &LinhaRefs::payDoubledButton};
// In the order the bus job lists a line's fields.
inline constexpr std::tuple kRoles{kButton,        kRoot,           kFirstGps, kFirstIcon, kFirstStop,
                                   kFirstPeople,   kObjects,        kPaths,    kAlightingPaths,
                                   kAlightingPeople, kEndIcon,      kEndTrigger, kPayCanvas,
                                   kPayButton,     kPayDoubledButton};

}  // namespace game::linhas
