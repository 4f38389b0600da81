#pragma once
// The truck's four freights as one table: each row names the truck job's fields for one
// destination (begin button, GPS target, prompt trigger, map icon, pay prompt and its two pay
// buttons), its operations and its plain fee; the doubled fee is twice the plain one.
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

#include "game/navigation/ExemploGPS.h"
#include "game/places/OffCanvas.h"
#include "game/places/RowFields.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"

namespace game::fretes {

struct FreteRow {
  const char* begin;  // the operations
  const char* pay;
  const char* payDoubled;
  int fee;  // reais, plain
  const char* button;  // the fields
  const char* gps;
  const char* trigger;
  const char* icon;
  const char* payCanvas;
  const char* payButton;
  const char* payDoubledButton;
};

struct FreteRefs {
  vg::Ref<vg::Button> button;
  vg::Ref<ExemploGPS> gps;
  vg::Ref<OffCanvas> trigger;
  vg::ObjectRef icon, payCanvas;
  vg::Ref<vg::Button> payButton, payDoubledButton;
};

inline constexpr std::array kFretes = {
    FreteRow{"IniciaFreteKovaFoods", "TerminaFreteKovaFoods", "TerminaFreteKovaFoodsDobrado", 900, "KovaFoods",
             "GPSKovaFoods", "TriggerKovaFoods", "IconeKovaFoods", "CanvasTerminaKovaFoods", "ReceberKovaFoods",
             "ReceberKovaFoodsDobrado"},
    FreteRow{"IniciaFreteHospital", "TerminaFreteHospital", "TerminaFreteHospitalDobrado", 800, "Hospital",
             "GPSHospital", "TriggerHospital", "IconeHospital", "CanvasTerminaHospital", "ReceberHospital",
             "ReceberHospitalDobrado"},
    FreteRow{"IniciaFreteShoopingKova", "TerminaFreteShoopingKova", "TerminaFreteShoopingKovaDobrado", 1100,
             "ShoopingKova", "GPSShoopingKova", "TriggerShoopingKova", "IconeShoopingKova", "CanvasTerminaShoopingKova",
             "ReceberShoopingKova", "ReceberShoopingKovaDobrado"},
    FreteRow{"IniciaFretePortoLogs", "TerminaFretePortoLogs", "TerminaFretePortoLogsDobrado", 700, "PortoLogs",
             "GPSPortoLogs", "TriggerPortoLogs", "IconePortoLogs", "CanvasTerminaPortoLogs", "ReceberPortoLogs",
             "ReceberPortoLogsDobrado"},
};

inline constexpr rows::Role kButton{&FreteRow::button, &FreteRefs::button};
inline constexpr rows::Role kGps{&FreteRow::gps, &FreteRefs::gps};
inline constexpr rows::Role kTrigger{&FreteRow::trigger, &FreteRefs::trigger};
inline constexpr rows::Role kIcon{&FreteRow::icon, &FreteRefs::icon};
inline constexpr rows::Role kPayCanvas{&FreteRow::payCanvas, &FreteRefs::payCanvas};
inline constexpr rows::Role kPayButton{&FreteRow::payButton, &FreteRefs::payButton};
inline constexpr rows::Role kPayDoubledButton{&FreteRow::payDoubledButton, &FreteRefs::payDoubledButton};
inline constexpr std::tuple kRoles{kButton, kGps, kTrigger, kIcon, kPayCanvas, kPayButton, kPayDoubledButton};

}  // namespace game::fretes
