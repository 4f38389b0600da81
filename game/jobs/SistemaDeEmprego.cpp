#include "game/jobs/SistemaDeEmprego.h"

#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/ui/BindClick.h"

namespace game {
namespace {
void show(const vg::ObjectRef& o, bool on) { o->setActive(on); }
}  // namespace

void SistemaDeEmprego::fields(vg::FieldVisitor& v) {
  const JobNames& n = names_;
  VG_FIELDS(v, Carro, PersonagemJogavel, OBJCamera, GameCanvas, PersonagemCanvas, Cameras, Traffic);
  v.field(n.driver, driverModel);
  VG_FIELDS(v, Mesh, AtivDesativ, RotateCar);
  if (n.placesCar) v.field("PosCar", PosCar);
  v.field(n.vehicle, vehicle);
  v.field(n.root, root);
  v.field(n.endIcon, endIcon);
  v.field(n.endTrigger, endTrigger);
  v.field(n.hud, hud);
  if (n.pairOn) {
    v.field(n.pairOn, pairOn);
    v.field(n.pairOff, pairOff);
  }
  v.field("AvisoEncerra", AvisoEncerra);
  if (n.menu) v.field(n.menu, menu);
  v.field(n.quitButton, quitButton);
  VG_FIELDS(v, Cam, StartStop, PontosEmprego);
  v.field(n.enterTrigger, enterTrigger);
  v.field("Embarque", Embarque);
  if (n.horn) { VG_FIELDS(v, Buzina, BuzinaCarro); }
  if (n.passengers) v.field("MostradorPassageiros", MostradorPassageiros);
  VG_FIELDS(v, Quintor, Ativador, IconVehicle);
  if (n.drivesOnKeys) { VG_FIELDS(v, Acelerador, Freio, SetaEsquerda, SetaDireita, Volante); }
  VG_FIELDS(v, TextoHorario);
  v.field(n.probe, probe);
  VG_FIELDS(v, DirectionalLightSol);
  v.field("DiaCube", DiaCube, vg::kCubeMaps);
  v.field("NoiteCube", NoiteCube, vg::kCubeMaps);
}

void SistemaDeEmprego::start() { vg::bindClick(quitButton, *this, &SistemaDeEmprego::quit); }

void SistemaDeEmprego::update() {
  // The seated driver shows exactly while the player is not on foot.
  show(driverModel, !PersonagemJogavel->activeSelf());
  if (TextoHorario->text.find("17:30") != std::string::npos) {
    probe->bakedTexture = NoiteCube;
    DirectionalLightSol->shadows = "none";
  }
  if (TextoHorario->text.find("06:30") != std::string::npos) {
    probe->bakedTexture = DiaCube;
    DirectionalLightSol->shadows = "soft";
  }
}

void SistemaDeEmprego::toggleDriver() {
  Mesh->setEnabled(AtivDesativ);
  AtivDesativ = !AtivDesativ;
}

void SistemaDeEmprego::quit() {
  const JobNames& n = names_;
  // The player out of the job vehicle first, beside it, on foot (as getting out of any
  // vehicle does): what follows then hands the city back to the own car.
  Embarque->leave();
  // 1. Traffic gathers around the own car again.
  if (auto* manager = world().findObjectOfType<vg::TrafficManager>(true); manager && manager->isActiveAndEnabled())
    manager->setCameraTarget(Carro.get());
  // 2. The own car's horn; the bus's counter goes.
  if (n.horn) Buzina->clip = BuzinaCarro;
  if (n.passengers) show(MostradorPassageiros, false);
  // 3. The player is on foot.
  show(PersonagemJogavel, true);
  show(AvisoEncerra, false);
  show(GameCanvas, false);
  show(PersonagemCanvas, true);
  // 4 to 6. The job vehicle, its end point, its lights or doors and its HUD go; whatever
  // task was running goes with them, so none of its triggers waits for the own car.
  cancelTask();
  show(vehicle, false);
  show(endIcon, false);
  endTrigger->setEnabled(false);
  endTrigger->ToDentro = false;
  if (n.pairOn) {
    show(pairOn, false);
    show(pairOff, false);
  }
  show(hud, false);
  // The target menu goes too: left on, it would wait on the screen of a player on foot.
  if (n.menu) show(menu, false);
  // 7. The own car back.
  show(Carro, true);
  if (n.placesCar) Carro->transform().setPosition(PosCar);
  Carro->transform().setLocalRotation(vg::Quat::euler(RotateCar));
  // 8. The driving camera on the own car, for when the player gets in.
  show(OBJCamera, false);
  Cameras->mode = "ThirdPerson";
  Cameras->target = Carro;
  Traffic->player = Carro;
  Cameras->distance = kCarCameraDistance;
  // 9. The camera and engine buttons back down.
  Cam->anchoredPosition = kCamFree;
  StartStop->anchoredPosition = kStartStopFree;
  // The GPS follows the own car again, and routes from it.
  Quintor->playerReal = Carro;
  Quintor->playerIcone = IconVehicle;
  Ativador->player = Carro;
  // The own car drives with its pedals and wheel again.
  if (n.drivesOnKeys) {
    show(Acelerador, true);
    show(Freio, true);
    for (auto* image : {&SetaEsquerda, &SetaDireita, &Volante}) (*image)->setEnabled(true);
  }
  // 10, 11. The job set back; the job vehicle can be got into again next time.
  PontosEmprego->SwitchOn();
  enterTrigger->setEnabled(true);
}

}  // namespace game
