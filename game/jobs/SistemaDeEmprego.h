#pragma once
// What the four job components share: the quit that hands the city back to the own car,
// the driver model seated while the player drives, and the day and night reflections of the
// job vehicle. Each job names its own fields (SistemaDeOnibus has PersonagemBus and
// TerminaBusButton where SistemaDeCaminhao has PersonagemCaminhao and TerminaTruckButton):
// the names come from the job's JobNames, the steps are written once here.
#include <string>

#include "game/jobs/VeiculoDeEmprego.h"
#include "game/navigation/AtivarGPS.h"
#include "game/navigation/GPS.h"
#include "game/places/ActivateButtonCharacter.h"
#include "game/places/JobPointsOfInterest.h"
#include "game/places/OffCanvas.h"
#include "game/platform/Component.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/ui/HudColumn.h"

namespace game {

// A job's own field names and what its quit does besides the shared steps.
struct JobNames {
  const char* driver;      // the seated driver model
  const char* vehicle;     // the job vehicle
  const char* root;        // its moving root
  const char* endIcon;
  const char* endTrigger;
  const char* hud;         // the job's HUD group
  const char* pairOn;      // warning lights or doors, switched off at the quit; none for the truck
  const char* pairOff;
  const char* quitButton;
  const char* menu;        // the target menu the sign-up showed, or none: the job's task hides its own
  const char* enterTrigger;
  const char* probe;       // the job vehicle's reflection probe
  const char* attendOn;    // the driver-renderer toggle's operation (AtivPersonBus and its twins)
  bool horn;               // the horn goes back to the own car's clip
  bool passengers;         // the passenger counter goes
  bool placesCar;          // the own car is put at PosCar; otherwise it stays where it was parked
  bool drivesOnKeys;       // the sign-up hid the pedals and steering images, the quit shows them again
};

class SistemaDeEmprego : public vg::Component {
 public:
  static constexpr const char* kClassName = "SistemaDeEmprego";
  vg::ObjectRef Carro, PersonagemJogavel, OBJCamera, GameCanvas, PersonagemCanvas;
  vg::Ref<vg::VehicleCamera> Cameras;
  vg::Ref<vg::TrafficComponent> Traffic;
  vg::ObjectRef driverModel;
  vg::Ref<vg::Renderer> Mesh;
  bool AtivDesativ = false;
  vg::Vec3 RotateCar{};  // the own car's local rotation after the quit, Euler degrees
  vg::Vec3 PosCar{};
  vg::ObjectRef vehicle, root, endIcon;
  vg::Ref<OffCanvas> endTrigger;
  vg::ObjectRef hud, pairOn, pairOff, AvisoEncerra, menu;
  vg::Ref<vg::Button> quitButton;
  vg::Ref<vg::RectTransform> Cam, StartStop;
  vg::Ref<JobPointsOfInterest> PontosEmprego;
  vg::Ref<ActivateButtonCharacter> enterTrigger;
  vg::Ref<VeiculoDeEmprego> Embarque;  // getting in and out of the job vehicle
  vg::Ref<vg::AudioSource> Buzina;
  std::string BuzinaCarro;
  vg::ObjectRef MostradorPassageiros;
  // The GPS goes back to the own car at every quit.
  vg::Ref<GPS> Quintor;
  vg::Ref<AtivarGPS> Ativador;
  vg::ObjectRef IconVehicle;
  // The pedals and steering images that the bus and truck sign-ups hid.
  vg::ObjectRef Acelerador, Freio;
  vg::Ref<vg::Image> SetaEsquerda, SetaDireita, Volante;
  vg::Ref<vg::Text> TextoHorario;
  vg::Ref<vg::ReflectionProbe> probe;
  vg::Ref<vg::Light> DirectionalLightSol;
  std::string DiaCube, NoiteCube;

  void fields(vg::FieldVisitor& v) override;
  void start() override;
  void update() override;

  // Ends the job: the quit of this job's button.
  void quit();
  // Hides the driver's renderer on the first call, shows it on the second, and so on.
  void toggleDriver();

  static constexpr float kCarCameraDistance = 6;
  static constexpr vg::Vec2 kCamFree = hudcolumn::kCamFree;
  static constexpr vg::Vec2 kStartStopFree = hudcolumn::kStartStopFree;

 protected:
  explicit SistemaDeEmprego(const JobNames& names) : names_(names) {}
  const JobNames& names() const { return names_; }
  // The job's running task ends with the job: its targets and triggers go.
  virtual void cancelTask() {}

 private:
  const JobNames& names_;
};

}  // namespace game
