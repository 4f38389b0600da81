#pragma once
// The hub of the player on foot: it holds the places of the city that can be entered and
// the HUD, binds the enter buttons of the places' prompts when the scene starts, opens a
// place (its prompt and map icon go, the on-foot HUD goes, the place's canvas or interior
// comes, and for some the place's camera takes over) and closes it again from the place's
// own close button. The places are the rows of hub::kPlaces: one open and one close serve
// them all, registered under each row's opener and closer. It also starts a driving-school
// run, and binds the job sign-up and food buttons of the job posts and food places.
#include <array>
#include <cstddef>
#include <utility>

#include "game/jobs/JobRows.h"
#include "game/navigation/AtivarGPS.h"
#include "game/navigation/GPS.h"
#include "game/places/FoodMenu.h"
#include "game/places/HubPlaces.h"
#include "game/places/JobPointsOfInterest.h"
#include "game/places/OffCanvasPERSON.h"
#include "game/platform/Component.h"
#include "game/platform/Physics.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/ui/HudColumn.h"

namespace game {

class Personagem_Funcoes : public vg::Component {
  VG_COMPONENT(Personagem_Funcoes)
 public:
  vg::ObjectRef CanvasPersonagem;  // the on-foot HUD
  vg::ObjectRef CameraExterna;     // the on-foot camera

  // The places, under the field names of their rows in hub::kPlaces.
  std::array<hub::PlaceRefs, hub::kPlaces.size()> places;

  // The driving school's start.
  vg::ObjectRef Carro;
  vg::Ref<vg::VehicleCamera> Cameras;
  vg::ObjectRef Desativa;  // centre of the area cleared of traffic
  float distanceToRemove = 150;
  vg::ObjectRef SistemaAutoEscola;
  vg::Ref<vg::Button> IniciaAutoEscola;
  vg::ObjectRef CarretinhaVeh, ColliderCarretinha;
  vg::Ref<vg::TrailerCoupling> JointCarreta;
  vg::Ref<vg::Rigidbody> Empty;  // the anchor the hitch holds when no trailer is hitched
  vg::ObjectRef Semaforos;
  vg::ObjectRef IconePostoCombustivel, IconeLojaRoupa;
  vg::ObjectRef DesativaCombustivel, DesativaFome, DesativaDinheiro, DesativaGPS, DesativaPause, DesativaMinimapa,
      DesativaOcultaHud, DesativaEntrarSair, DesativaVidros, DesativaClima;
  vg::ObjectRef ColisorDesativa, IconeDesativa;
  vg::Ref<vg::Image> AbrePortaMalas, FechaPortaMalas, Music;

  std::array<vg::Ref<vg::Button>, food::kButtons.size()> foodButtons;  // under the names of food::kButtons
  // What food fills, and the sounds of having it.
  vg::Ref<vg::Slider> BarraFome;
  std::array<vg::Ref<vg::AudioSource>, food::kSoundFields.size()> foodSounds;  // under food::kSoundFields

  vg::Ref<vg::RectTransform> Cam, StartStop;
  vg::ObjectRef IconePostoCombustivel2, IconePostoCombustivel3;

  // The jobs: the shared plumbing of a sign-up, and each job's own objects under the field
  // names of its row in jobs::kJobs.
  vg::Ref<vg::AudioSource> Buzina;
  vg::Ref<vg::TrafficComponent> Traffic;
  vg::Ref<GPS> QuintorGPS;
  vg::Ref<AtivarGPS> Ativador;
  vg::Ref<JobPointsOfInterest> PontosEmprego;  // the job set, which a sign-up switches off
  vg::ObjectRef MostradorPassageiros;
  vg::ObjectRef Acelerador, Freio;
  vg::Ref<vg::Image> SetaEsquerda, SetaDireita, Volante;
  std::array<jobs::JobRefs, jobs::kJobs.size()> jobs;
  std::array<vg::Ref<vg::Button>, jobs::kJobs.size()> signUpButtons;  // under the names of the rows' buttons

  static constexpr vg::Vec2 kCamDuringRun = hudcolumn::kCamDuringRun;
  static constexpr vg::Vec2 kStartStopDuringRun = hudcolumn::kStartStopDuringRun;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<Personagem_Funcoes>& ops);
  void start() override;

  // Opens the place of row `place` of hub::kPlaces, as its opener does.
  void open(std::size_t place);
  // Closes the place that row `place` belongs to, with every other row of its closer.
  void close(std::size_t place);

  void IniciaAutoEscol();

  // Signs up for the job of row `job` of jobs::kJobs, as its operation (AbreEmpregoCaminhao
  // and the others) does.
  void AbreEmprego(std::size_t job);
  // The sign-up notice of a job: shown for four seconds.
  vg::Sequence AvisoEmprego(std::size_t job);
  static constexpr float kNoticeSeconds = 4;
  // Buys item `item` of food::kItems: the hunger bar fills by its gain (up to full), its
  // price is charged whatever the balance, and its sound plays.
  void ComprarComida(std::size_t item);

 private:
  template <class T>
  T& ref(std::size_t place, const rows::Role<hub::PlaceRow, hub::PlaceRefs, T>& role) {
    return rows::ref(hub::kPlaces, places, place, role);
  }
  template <class T>
  T& job(std::size_t i, const rows::Role<jobs::JobRow, jobs::JobRefs, T>& role) {
    return rows::ref(jobs::kJobs, jobs, i, role);
  }
  const char* missingForJob(std::size_t job);
  void apply(std::size_t place, hub::Step step);
  vg::ObjectRef& object(std::size_t place, hub::Part part);
};

}  // namespace game
