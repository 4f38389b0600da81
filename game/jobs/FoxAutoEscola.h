#pragma once
// The driving-school lesson: the player hub's start brings the lesson's objects on (this
// component sits among them), the player walks to the school's car, drives the course to its
// end trigger and ends the lesson there, or gives it up from the lesson's own panel. The end
// hands the city back: the own car, the player on foot beside it, the school's car back in
// the yard, the trailer (when it was out before the lesson), traffic and traffic lights on,
// the HUD and the map icons shown. A lesson pays nothing and saves nothing.
#include <vector>

#include "game/deliveries/AtivaAvisoCarretinha.h"
#include "game/jobs/VeiculoDeEmprego.h"
#include "game/places/OffCanvas.h"
#include "game/places/OffCanvasPERSON.h"
#include "game/platform/Component.h"
#include "game/platform/Math.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Widgets.h"
#include "game/ui/HudColumn.h"

namespace game {

class FoxAutoEscola : public vg::Component {
  VG_COMPONENT(FoxAutoEscola)
 public:
  vg::ObjectRef PersonagemJogavel, PosVehicle, PersonagemFox;
  vg::Ref<vg::Renderer> Mesh;  // the seated figure's renderer
  vg::ObjectRef CarretinhaVehPai;
  vg::Vec3 PosCarretinha{};
  vg::Vec3 RotCarretinha{};  // local rotation, Euler degrees
  vg::ObjectRef ColliderCarretinha, SistemaAutoEscola, CameraVeiculo, CanvasVeiculo, CanvasPersonagem, CarroJogavel;
  vg::Vec3 PosCarroJogavel{};
  vg::Vec3 RotateCarroJogavel{};  // Euler degrees
  bool AtivDesativ = false;
  vg::ObjectRef CarroAutoEscola;
  vg::Vec3 PosAutoEscola{};
  vg::Ref<AtivaAvisoCarretinha> Aviso;
  vg::ObjectRef Semaforos, PaiAutoEscola, IconeAutoEscola;
  vg::Ref<OffCanvasPERSON> TrigAutoEscola;
  vg::ObjectRef IconeBarbearia, IconeConcessionaria, IconePostoCombustivel, IconeLojaRoupa;
  vg::ObjectRef AtivaClima, AtivaCombustivel, AtivaFome, AtivaDinheiro, AtivaGPS, AtivaPause, AtivaMinimapa,
      AtivaOcultaHud, AtivaEntrarSair, AtivaVidros;
  vg::ObjectRef BotaoEntrarFox, BotaoEntrarSaveiro;
  vg::Ref<vg::Button> EncerrouAutoEscola;
  vg::Ref<OffCanvas> TriggerEncerra;
  vg::ObjectRef CanvasEncerra;
  vg::Ref<vg::Image> AbrePortaMalas, FechaPortaMalas, Music;
  vg::Ref<vg::RectTransform> Cam, StartStop;
  // Getting in and out of the school's car, as of every job vehicle.
  vg::Ref<VeiculoDeEmprego> Embarque;
  // The prompts a lesson keeps closed, the job posts' and the delivery suppliers': a job or a
  // delivery taken up mid-lesson would tangle with the lesson's end. Each comes back at the
  // end as it was when the lesson began (no lesson begins while a job is signed up: the job
  // set closes the school's way in).
  vg::RefArray<ProximityPrompt> Fechados;
  // The own car's places that answer any vehicle the player drives (the workshop with its
  // gate, the mud, the speed cameras, the sound shop, the trailer shop's way in): with the own
  // car away, the school's car must not be taken for it (into the workshop or a shop, the own
  // tyres muddied, a camera's reading). Closed for the lesson, each back at the end as it was
  // when the lesson began.
  std::vector<vg::ObjectRef> FechadosDoCarro;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<FoxAutoEscola>& ops);
  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;

  void EncerraAutoEscola();
  // Hides the seated figure's renderer on the first call, shows it on the second, and so on.
  void AtivPerson();

  static constexpr vg::Vec2 kCamFree = hudcolumn::kCamFree;
  static constexpr vg::Vec2 kStartStopFree = hudcolumn::kStartStopFree;

 private:
  vg::Quat foxRotation_{};     // the school's car's heading in the yard
  bool trailerWasOut_ = false;  // the trailer stood in the city when the lesson began
  std::vector<bool> closedWereOn_;  // Fechados' states when the lesson began
  std::vector<bool> carPlacesWereOn_;  // FechadosDoCarro's states when the lesson began
};

}  // namespace game
