#include "game/jobs/FoxAutoEscola.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/World.h"
#include "game/platform/character/Character.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/ui/BindClick.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {
namespace {
void show(const vg::ObjectRef& o, bool on) { o->setActive(on); }
}  // namespace

void FoxAutoEscola::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, PersonagemJogavel, PosVehicle, PersonagemFox, Mesh, CarretinhaVehPai, PosCarretinha, RotCarretinha,
            ColliderCarretinha, SistemaAutoEscola, CameraVeiculo, CanvasVeiculo, CanvasPersonagem, CarroJogavel,
            PosCarroJogavel, RotateCarroJogavel, AtivDesativ, CarroAutoEscola, PosAutoEscola, Aviso, Semaforos,
            PaiAutoEscola, IconeAutoEscola, TrigAutoEscola, IconeBarbearia, IconeConcessionaria,
            IconePostoCombustivel, IconeLojaRoupa, AtivaClima, AtivaCombustivel, AtivaFome, AtivaDinheiro, AtivaGPS,
            AtivaPause, AtivaMinimapa, AtivaOcultaHud, AtivaEntrarSair, AtivaVidros, BotaoEntrarFox,
            BotaoEntrarSaveiro, EncerrouAutoEscola, TriggerEncerra, CanvasEncerra, AbrePortaMalas, FechaPortaMalas,
            Music, Cam, StartStop, Embarque, Fechados, FechadosDoCarro);
}

void FoxAutoEscola::operations(vg::Operations<FoxAutoEscola>& ops) {
  ops("EncerraAutoEscola", &FoxAutoEscola::EncerraAutoEscola);
  ops("AtivPerson", &FoxAutoEscola::AtivPerson);
}

void FoxAutoEscola::awake() { foxRotation_ = CarroAutoEscola->transform().localRotation(); }

// The hub's start brings the lesson on, before it takes the own car and the trailer away: the
// course and its end trigger are armed again (the last lesson's end switched them off), and
// the trailer's standing is noted for the end.
void FoxAutoEscola::onEnable() {
  trailerWasOut_ = CarretinhaVehPai->activeSelf();
  show(PaiAutoEscola, true);
  TriggerEncerra->setEnabled(true);
  closedWereOn_.clear();
  for (auto& prompt : Fechados) {
    closedWereOn_.push_back(prompt && prompt->enabled());
    if (prompt) prompt->setEnabled(false);
  }
  carPlacesWereOn_.clear();
  for (auto& place : FechadosDoCarro) {
    carPlacesWereOn_.push_back(place && place->activeSelf());
    if (place) place->setActive(false);
  }
}

void FoxAutoEscola::start() { vg::bindClick(EncerrouAutoEscola, *this, &FoxAutoEscola::EncerraAutoEscola); }

void FoxAutoEscola::update() {
  // The seated figure shows exactly while the player is not on foot.
  show(PersonagemFox, !PersonagemJogavel->activeSelf());
}

void FoxAutoEscola::AtivPerson() {
  Mesh->setEnabled(AtivDesativ);
  AtivDesativ = !AtivDesativ;
}

void FoxAutoEscola::EncerraAutoEscola() {
  // Out of the school's car first, as out of any vehicle: it must not keep the player's keys
  // for the next lesson, nor the traffic's and the camera's attention.
  Embarque->leave();
  // 1, 2. The course goes; the traffic comes back.
  show(PaiAutoEscola, false);
  if (auto* manager = world().findObjectOfType<vg::TrafficManager>(true)) manager->setEnabled(true);
  else log().error("FoxAutoEscola on " + gameObject().path() + ": the scene has no traffic manager to switch on");
  // 3 to 5. The notice, the on-foot HUD, the camera and engine buttons back down.
  Aviso->startSequence("EncerraAutoEscola");
  show(CanvasPersonagem, true);
  Cam->anchoredPosition = kCamFree;
  StartStop->anchoredPosition = kStartStopFree;
  // 6 to 8. The own car at the school, the school's car back in the yard (standing, with the
  // heading it had there), the player beside the own car.
  CarroJogavel->transform().setPosition(PosCarroJogavel);
  CarroJogavel->transform().setRotation(vg::Quat::euler(RotateCarroJogavel));
  CarroAutoEscola->transform().setLocalPosition(PosAutoEscola);
  CarroAutoEscola->transform().setLocalRotation(foxRotation_);
  if (auto* fox = CarroAutoEscola->getComponent<vg::VehicleController>()) fox->stop();
  const vg::Vec3 at = PosVehicle->transform().position();
  if (auto* walker = PersonagemJogavel->getComponent<vg::Character>()) walker->placeAt(at);
  else PersonagemJogavel->transform().setPosition(at);
  // 9, 10. The trailer back in its place, if it stood in the city before the lesson (a
  // trailer never bought stays away); the lights, the own car and the player on.
  show(CarretinhaVehPai, trailerWasOut_);
  CarretinhaVehPai->transform().setPosition(PosCarretinha);
  CarretinhaVehPai->transform().setLocalRotation(vg::Quat::euler(RotCarretinha));
  for (const vg::ObjectRef* o : {&Semaforos, &ColliderCarretinha, &CarroJogavel, &PersonagemJogavel}) show(*o, true);
  // 11, 12. The lesson's objects, the driving camera and controls, the school car's button and
  // the end prompt go.
  for (const vg::ObjectRef* o : {&SistemaAutoEscola, &CameraVeiculo, &CanvasVeiculo, &BotaoEntrarFox}) show(*o, false);
  TriggerEncerra->setEnabled(false);
  show(CanvasEncerra, false);
  // 13 to 16. The car's own buttons, its enter button, the map icons and the HUD.
  for (vg::Ref<vg::Image>* image : {&Music, &AbrePortaMalas, &FechaPortaMalas}) (*image)->setEnabled(true);
  show(BotaoEntrarSaveiro, true);
  for (const vg::ObjectRef* o : {&IconeConcessionaria, &IconeBarbearia, &IconePostoCombustivel, &IconeLojaRoupa})
    show(*o, true);
  for (const vg::ObjectRef* o : {&AtivaClima, &AtivaGPS, &AtivaCombustivel, &AtivaFome, &AtivaDinheiro, &AtivaPause,
                                 &AtivaMinimapa, &AtivaOcultaHud, &AtivaEntrarSair, &AtivaVidros})
    show(*o, true);
  // The job posts and the suppliers as they were; the school itself can be entered again:
  // its icon and its prompt come back.
  for (std::size_t i = 0; i < Fechados.size() && i < closedWereOn_.size(); ++i)
    if (Fechados[i]) Fechados[i]->setEnabled(closedWereOn_[i]);
  for (std::size_t i = 0; i < FechadosDoCarro.size() && i < carPlacesWereOn_.size(); ++i)
    if (FechadosDoCarro[i]) FechadosDoCarro[i]->setActive(carPlacesWereOn_[i]);
  show(IconeAutoEscola, true);
  TrigAutoEscola->setEnabled(true);
}

}  // namespace game
