#pragma once
// The five jobs as the player hub signs the player up for them: one row per job, naming the
// hub's fields for that job (its vehicle and moving root, base and parking positions, menu,
// notices, end-of-job point, warning lights, HUD group, job post) and what differs between
// the jobs (the base's yaw, the camera distance, the horn, the pedals, the passenger counter).
// One sign-up serves them all (Personagem_Funcoes::AbreEmprego).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>

#include "game/places/OffCanvas.h"
#include "game/places/OffCanvasPERSON.h"
#include "game/places/RowFields.h"
#include "game/platform/Math.h"
#include "game/platform/Ref.h"

namespace game::jobs {

struct JobRow {
  const char* opener;    // the hub's operation
  const char* button;    // the job post's sign-up button
  const char* sequence;  // the sign-up notice's timed sequence
  const char* vehicle;
  const char* root;  // the moving root: placed, driven, followed
  const char* base;  // the root's local position at the base (a vector field)
  float yaw;         // the root's rotation at the base, degrees about the vertical
  const char* parking;  // the own car's local position while the job runs (a vector field)
  const char* menu;
  const char* vehicleIcon;
  const char* notice;
  const char* secondNotice;
  const char* endIcon;
  const char* endTrigger;
  bool clearsEndFlag;
  const char* lights;  // warning lights of the emergency jobs, or none
  const char* hud;
  const char* postCanvas;
  const char* postIcon;
  const char* postTrigger;
  float cameraDistance;
  const char* horn;  // the horn clip field, or none: the horn stays as it is
  bool hidesPedals;
  bool showsPassengers;
};

struct JobRefs {
  vg::ObjectRef vehicle, root;
  vg::Vec3 base{}, parking{};
  vg::ObjectRef menu, vehicleIcon, notice, secondNotice, endIcon;
  vg::Ref<OffCanvas> endTrigger;
  vg::ObjectRef lights, hud, postCanvas, postIcon;
  vg::Ref<OffCanvasPERSON> postTrigger;
  std::string horn;
};

// In the order the hub binds the sign-up buttons.
inline constexpr std::array kJobs = {
    JobRow{"AbreEmpregoMotorista", "DesejaEntrarMotorista", "AvisoOnibusIE", "Onibus", "EmptyBus", "ReposOnibus", -90,
           "ReposGaragemOnibus", "CanvasRotasOnibus", "PlayerIconBus", "AvisoÔnibus", "AvisoBus", "IconeTerminaOnibus",
           "TriggerTerminaOnibus", false, nullptr, "ConfigsBus", "CanvasDesejaMotorista", "IconeMotorista",
           "TrigMotorista", 9, "BuzinaBus", true, true},
    JobRow{"AbreEmpregoViatura", "DesejaEntrarViatura", "AvisoViaturaIE", "Viatura", "EmptyViatura", "ReposViatura", -90,
           "ReposDelegacia", "CanvasOcorrenciasViatura", "PlayerIconViatura", "AvisoViatura", "AvisoViat",
           "IconeTerminaViatura", "TriggerTerminaViatura", true, "AtivaGiroflex", "ConfigsViatura",
           "CanvasDesejaViatura", "IconeViatura", "TrigViatura", 6, nullptr, false, false},
    JobRow{"AbreEmpregoCaminhao", "DesejaEntrarCaminhao", "AvisoCaminhaoIE", "Caminhao", "EmptyCaminhao",
           "ReposCaminhao", 90, "ReposPTCaminhao", "CanvasFretesTruck", "PlayerIconTruck", "AvisoCaminhao",
           "AvisoCamin", "IconeTerminaCaminhao", "TriggerTerminaCaminhao", true, nullptr, "ConfigsCaminhao",
           "CanvasDesejaCaminhao", "IconeCaminhao", "TrigCaminhao", 8, "BuzinaTruck", true, false},
    JobRow{"AbreEmpregoAmbulancia", "DesejaEntrarAmbulancia", "AvisoAmbulanciaIE", "Ambulancia", "EmptyAmbulancia",
           "ReposAmbulancia", 0, "ReposHospital", "CanvasResgateAmbulancia", "PlayerIconAmbulancia", "AvisoAmbulancia",
           "AvisoAmb", "IconeTerminaAmbulancia", "TriggerTerminaAmbulancia", true, "AtivaGiroflexAmbulancia",
           "ConfigsAmbulancia", "CanvasDesejaAmbulancia", "IconeAmbulancia", "TrigAmbulancia", 7, nullptr, false,
           false},
    JobRow{"AbreEmpregoBombeiro", "DesejaEntrarBombeiro", "AvisoBombeiroIE", "Bombeiro", "EmptyBombeiro",
           "ReposBombeiro", 0, "ReposCorporacao", "CanvasResgateBombeiro", "PlayerIconBombeiro", "AvisoBombeiro",
           "AvisoBomb", "IconeTerminaBombeiro", "TriggerTerminaBombeiro", true, "AtivaGiroflexBombeiro",
           "ConfigsBombeiro", "CanvasDesejaBombeiro", "IconeBombeiro", "TrigBombeiro", 9, nullptr, false, false},
};

inline constexpr rows::Role kVehicle{&JobRow::vehicle, &JobRefs::vehicle};
inline constexpr rows::Role kRoot{&JobRow::root, &JobRefs::root};
inline constexpr rows::Role kBase{&JobRow::base, &JobRefs::base};
inline constexpr rows::Role kParking{&JobRow::parking, &JobRefs::parking};
inline constexpr rows::Role kMenu{&JobRow::menu, &JobRefs::menu};
inline constexpr rows::Role kVehicleIcon{&JobRow::vehicleIcon, &JobRefs::vehicleIcon};
inline constexpr rows::Role kNotice{&JobRow::notice, &JobRefs::notice};
inline constexpr rows::Role kSecondNotice{&JobRow::secondNotice, &JobRefs::secondNotice};
inline constexpr rows::Role kEndIcon{&JobRow::endIcon, &JobRefs::endIcon};
inline constexpr rows::Role kEndTrigger{&JobRow::endTrigger, &JobRefs::endTrigger};
inline constexpr rows::Role kLights{&JobRow::lights, &JobRefs::lights};
inline constexpr rows::Role kHud{&JobRow::hud, &JobRefs::hud};
inline constexpr rows::Role kPostCanvas{&JobRow::postCanvas, &JobRefs::postCanvas};
inline constexpr rows::Role kPostIcon{&JobRow::postIcon, &JobRefs::postIcon};
inline constexpr rows::Role kPostTrigger{&JobRow::postTrigger, &JobRefs::postTrigger};
inline constexpr rows::Role kHorn{&JobRow::horn, &JobRefs::horn};
inline constexpr std::tuple kRoles{kVehicle,      kRoot,    kBase,       kParking, kMenu,   kVehicleIcon,
                                   kNotice,       kSecondNotice, kEndIcon, kEndTrigger, kLights, kHud,
                                   kPostCanvas,   kPostIcon, kPostTrigger, kHorn};

constexpr bool everyJobIsWhole() {
  for (std::size_t i = 0; i < kJobs.size(); ++i) {
    const JobRow& r = kJobs[i];
    for (const char* name : {r.opener, r.button, r.sequence, r.vehicle, r.root, r.base, r.parking, r.menu,
                             r.vehicleIcon, r.notice, r.secondNotice, r.endIcon, r.endTrigger, r.hud, r.postCanvas,
                             r.postIcon, r.postTrigger})
      if (name == nullptr) return false;
    for (std::size_t j = 0; j < i; ++j)  // no two jobs share a vehicle, a post or a sequence
      if (std::string_view(kJobs[j].vehicle) == r.vehicle || std::string_view(kJobs[j].postTrigger) == r.postTrigger ||
          std::string_view(kJobs[j].sequence) == r.sequence)
        return false;
  }
  return true;
}
static_assert(everyJobIsWhole(), "a job lacks a name or shares its vehicle, post or notice with another");

}  // namespace game::jobs
