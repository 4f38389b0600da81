/*
 * Keeps the car's gameplay state in step with the vehicle controller and the HUD. The saved fuel
 * is restored in awake before the periodic save is set up, start binds the buttons, and update
 * then polls the controller each frame. Weather and time of day are read from the text of
 * on-screen widgets, so the wording shown there drives lights, reflections and shadows. The day
 * and night buttons share one routine fed by a small table, and getting in or out is handed to a
 * Boarding built from this component's references.
 */
#include "game/vehicles/Vehicle_Functions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Services.h"
#include "game/platform/Store.h"
#include "game/platform/World.h"
#include "game/platform/character/Character.h"
#include "game/platform/ui/BindClick.h"
#include "game/state/DataGame.h"

namespace game {
namespace {

void show(const vg::ObjectRef& o, bool on) { o->setActive(on); }
// Reads the object's own flag, not whether its parents are active, so the flip works even under a
// hidden parent.
void toggle(const vg::ObjectRef& o) { o->setActive(!o->activeSelf()); }

}  // namespace

void Vehicle_Functions::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Controlador, CameraVeiculo, Veiculo);
  // Registered by hand because the field's name carries an accent that the member's name lacks;
  // VG_FIELDS names fields after their members.
  v.field("SkinVeículo", SkinVeiculo);
  VG_FIELDS(v, Roda);
  v.field("RodaLimpa", RodaLimpa, vg::kFlatTextures);
  VG_FIELDS(v, VidrosAbertos, VidrosFechados, Buzina, Velocidades, Standard, MobileDiffuse, F1,
               FIluminado, ParteSkins, RotOficina, IconeOficina, CamOficina, PersonOficina, Oficina, CanvasPerson,
               Traffic, DesativaPersonInterno, Sair, Entrar, Personagem, PersonagemInterno, Person, PositionVehicle,
               AtivaGPS, CanvasGPS, CameraGPS, BTNVidros, BTNHorn, AtivaClima);
  v.field("GPS", GPS, vg::Optional);
  v.field("SPEED", SPEED, vg::Optional);
  v.field("Combustivel", Combustivel, vg::Optional);
  v.field("Sono", Sono, vg::Optional);
  VG_FIELDS(v, CanvasClima, Musica, CanvasDesejaOficina, EntrarOficina, CanvasVeiculo);
  v.field("CanvasPersonagem", CanvasPersonagem, vg::Optional);
  v.field("AvisoCombustivel", AvisoCombustivel, vg::Optional);
  VG_FIELDS(v, CombustivelEmergencial, CombustivelEmer1, COmbustivelEmer2);
  v.field("Barra_Combustível", Barra_Combustivel);
  VG_FIELDS(v, TextoFuel, NomeParaSalvar, TempoParaSalvar, CurrentFuel, RodasOriginais, RodaEsp1, RodaEsp2, RodaOrbit,
               RodaBBS, EstaDesativada, LuzesNight, Dia, Noite, DiaLuz, NoiteLuz, DiaFog, NoiteFog, ReflexoVeh,
               ReflexoAutoEscola, ReflexoOnibus, ReflexoViatura, ReflexoCaminhao);
  v.field("DiaCube", DiaCube, vg::kCubeMaps);
  v.field("NoiteCube", NoiteCube, vg::kCubeMaps);
  VG_FIELDS(v, DiaButton, NightButton, SomDia, SomNoite, PosCamera, BarraFome, Fome, Celular, EntraVeiculo, EntraVeiculoAutoEscola,
               EntraVeiculoCaminhao, EntraVeiculoOnibus, EntraVeiculoViatura, BotaoBranco, BotaoPreto, TextoClimatico,
               TextoHorario, DirectionalLightSol, Som1, Som2, Som3, Som);
}

// Publishes methods under string names. Callers by name depend on the string, so a method renamed
// in C++ should keep its old string here.
void Vehicle_Functions::operations(vg::Operations<Vehicle_Functions>& ops) {
  ops("AtivaGPSMenu", &Vehicle_Functions::AtivaGPSMenu);
  ops("CombustivelEmergencialVeiculoPago", &Vehicle_Functions::CombustivelEmergencialVeiculoPago);
  ops("CombustivelEmergencialVeiculoADS", &Vehicle_Functions::CombustivelEmergencialVeiculoADS);
  ops("AbreOficina", &Vehicle_Functions::AbreOficina);
  ops("AtivaDesativaMotorista", &Vehicle_Functions::AtivaDesativaMotorista);
  ops("SairVeiculo", &Vehicle_Functions::SairVeiculo);
  ops("EntrarVeiculo", &Vehicle_Functions::EntrarVeiculo);
  ops("AbreVidros", &Vehicle_Functions::AbreVidros);
  ops("BuzinaSound", &Vehicle_Functions::BuzinaSound);
  ops("AbreClima", &Vehicle_Functions::AbreClima);
  ops("AtivouDia", &Vehicle_Functions::AtivouDia);
  ops("AtivouNoite", &Vehicle_Functions::AtivouNoite);
  ops("SaveFuel", &Vehicle_Functions::SaveFuel);
  ops("RodaEsportiva1", &Vehicle_Functions::RodaEsportiva1);
  ops("RodaEsportiva2", &Vehicle_Functions::RodaEsportiva2);
  ops("Orbital", &Vehicle_Functions::Orbital);
  ops("BBS", &Vehicle_Functions::BBS);
  ops("DesativaSkin", &Vehicle_Functions::DesativaSkin);
}

void Vehicle_Functions::awake() {
  // The tank as it was saved; a car never saved starts full. A saved level the tank cannot
  // hold (a hand-edited or damaged save) is brought back into it.
  const float capacity = std::max(Controlador->fuelCapacity, 0.0f);
  // The capacity doubles as the default value, which is how a missing key gives a full tank. The
  // max above keeps the limits in order, as std::clamp needs a low bound no greater than the high
  // one.
  const float saved = store().getFloat(NomeParaSalvar, capacity);
  // With a capacity of 100, a saved 130 becomes 100 and is logged below, while a saved 40 passes
  // unchanged and logs nothing.
  Controlador->fuelLevel = std::clamp(saved, 0.0f, capacity);
  if (!(Controlador->fuelLevel == saved))
    log().warning("the saved fuel \"" + NomeParaSalvar + "\" of " + culture().floatText(saved) +
                  " litres does not fit the tank of " + culture().floatText(capacity) + "; it is taken as " +
                  culture().floatText(Controlador->fuelLevel));
  // The period also serves as the first delay, so nothing is written at load; the first save comes
  // one whole period later.
  if (TempoParaSalvar > 0) {
    const auto period = static_cast<float>(TempoParaSalvar);
    invokeRepeating([this] { SaveFuel(); }, period, period);
  } else {
    log().error("Vehicle_Functions on " + gameObject().path() + ": TempoParaSalvar is " +
                std::to_string(TempoParaSalvar) + ", so the fuel is saved only while refuelling");
  }
  // Both shader names are fixed here, whatever the fields supplied. Standard must be set before
  // start copies it into the skin material.
  MobileDiffuse = "Mobile/Diffuse";
  Standard = "Standard";
}

void Vehicle_Functions::start() {
  Musica->setEnabled(true);
  // Runs as a coroutine, so the bindings below do not wait for the skin part to be hidden again.
  startSequence(DesativaSkin());

  // The buttons, in a fixed order; a handler no longer runs once this car is gone.
  auto bind = [this](vg::Ref<vg::Button>& button, void (Vehicle_Functions::*handler)()) {
    vg::bindClick(button, *this, handler);
  };
  bind(AtivaGPS, &Vehicle_Functions::AtivaGPSMenu);
  bind(CombustivelEmer1, &Vehicle_Functions::CombustivelEmergencialVeiculoPago);
  bind(COmbustivelEmer2, &Vehicle_Functions::CombustivelEmergencialVeiculoADS);
  bind(EntrarOficina, &Vehicle_Functions::AbreOficina);
  bind(DesativaPersonInterno, &Vehicle_Functions::AtivaDesativaMotorista);
  bind(Sair, &Vehicle_Functions::SairVeiculo);
  bind(Entrar, &Vehicle_Functions::EntrarVeiculo);
  bind(BTNVidros, &Vehicle_Functions::AbreVidros);
  bind(BTNHorn, &Vehicle_Functions::BuzinaSound);
  bind(AtivaClima, &Vehicle_Functions::AbreClima);
  bind(DiaButton, &Vehicle_Functions::AtivouDia);
  bind(NightButton, &Vehicle_Functions::AtivouNoite);

  SkinVeiculo->shader = Standard;
  // Undoes the dirty texture that Vehicle_Wheel sets, provided both components refer to the same
  // material.
  Roda->mainTexture = RodaLimpa;
}

void Vehicle_Functions::update() {
  vg::VehicleController& car = *Controlador;
  // Sampled once, so the get-out button and the speed read-outs agree within a frame.
  const float speed = car.speed();

  // 1. The get-out button shows only while the car stands (nearly) still.
  Sair->gameObject().setActive(speed <= 1);
  // 2. An empty tank offers emergency fuel; only taking it hides the panel again.
  if (car.fuelLevel <= 0.1f) show(CombustivelEmergencial, true);
  // 3. The lit headlight model follows the headlight, with a dead band between 0 and 0.1.
  if (F1->intensity <= 0) show(FIluminado, false);
  // At 0.05 neither test passes and the model keeps its last state, so a headlight hovering in
  // that range does not make it flicker.
  if (F1->intensity >= 0.1f) show(FIluminado, true);
  // 4. Heavy rain switches the night lights on.
  if (TextoClimatico->text.find("CHUVA PESADA") != std::string::npos) show(LuzesNight, true);
  // 5. The music button shows while the car has a sound system fitted.
  Som->gameObject().setActive(Som1->activeInHierarchy() || Som2->activeInHierarchy() || Som3->activeInHierarchy());
  // 6, 7. Evening and morning change the reflections and the sun's shadows.
  if (TextoHorario->text.find("17:30") != std::string::npos) {
    // Repeats every frame while the clock text contains 17:30, which does no harm because the same
    // values are set again. The sky, fog and lamps are left to applyLook.
    setReflections(NoiteCube);
    // The day and night buttons do not touch this setting, so shadows stay off until the clock
    // text shows 06:30.
    DirectionalLightSol->shadows = "none";
  }
  if (TextoHorario->text.find("06:30") != std::string::npos) {
    setReflections(DiaCube);
    DirectionalLightSol->shadows = "soft";
  }
  // 8. Fuel on the HUD: the tank holds 100 litres, so litres read as per cent.
  CurrentFuel = car.fuelLevel;
  // The divisor is a fixed 100, not the controller's capacity: 45 litres fill the bar to 0.45 and
  // read as 45 %. Bar and text must keep the same scale.
  Barra_Combustivel->fillAmount = car.fuelLevel / 100.0f;
  TextoFuel->text = culture().wholeText(car.fuelLevel) + " %";
  // 9. Speed on the HUD and the dashboard.
  const std::string speedText = culture().wholeText(speed);
  // Unassigned slots in the array are skipped, so a dashboard may leave some empty.
  for (auto& t : Velocidades)
    if (t) t->text = speedText;
  // 10. A bought wheel set replaces the standard wheels.
  RodaEsportiva1();
  RodaEsportiva2();
  Orbital();
  BBS();
}

void Vehicle_Functions::AtivaGPSMenu() {
  show(CanvasGPS, true);
  show(CameraGPS, true);
  // Puts the camera back to PosCamera at each opening, wherever it was left before.
  CameraGPS->transform().setPosition(PosCamera);
}

void Vehicle_Functions::CombustivelEmergencialVeiculoPago() {
  // The fuel goes in before the panel is hidden. Were the level still 0.1 or less, update would
  // show the panel again on the next frame; 0.05 litres become 10.05, well clear of that.
  Controlador->fuelLevel += kEmergencyLitres;
  show(CombustivelEmergencial, false);
  // The balance may go below zero: 200 before the press leaves -300.
  DataGame::Result -= kEmergencyPrice;
}

// Gives the same litres as the paid choice but leaves DataGame::Result alone.
void Vehicle_Functions::CombustivelEmergencialVeiculoADS() {
  Controlador->fuelLevel += kEmergencyLitres;
  show(CombustivelEmergencial, false);
}

// Swaps the driving view for the workshop: the prompt, icon, vehicle camera and vehicle canvas go
// off, and the workshop's camera, figure and screen come on.
void Vehicle_Functions::AbreOficina() {
  show(CanvasDesejaOficina, false);
  show(IconeOficina, false);
  show(CameraVeiculo, false);
  show(CamOficina, true);
  show(PersonOficina, true);
  show(CanvasVeiculo, false);
  // Person is a renderer, so this stops its drawing without deactivating the object.
  Person->setEnabled(false);
  show(Oficina, true);
}

void Vehicle_Functions::AtivaDesativaMotorista() { toggle(PersonagemInterno); }

// Built anew on each call, so it follows the current references. Five of them are dereferenced and
// must be set; CanvasPerson goes in as a plain pointer instead.
vg::Boarding Vehicle_Functions::boarding() const {
  return {*Controlador, *Personagem, *CameraVeiculo, *CanvasVeiculo, *Traffic, CanvasPerson.get()};
}

void Vehicle_Functions::SairVeiculo() {
  // The car parked away during a job: the exit button then belongs to the job vehicle.
  if (!isActiveAndEnabled()) return;
  Person->setEnabled(false);
  // The point is read at the moment of the press, not stored beforehand.
  boarding().getOut(world(), PositionVehicle->transform().position());
}

// Mirrors SairVeiculo with the same guard, so a car parked away ignores the press. The renderer
// switched off on getting out comes back once getIn has run.
void Vehicle_Functions::EntrarVeiculo() {
  if (!isActiveAndEnabled()) return;
  boarding().getIn(world());
  Person->setEnabled(true);
}

// Flips both objects, so they alternate only if the scene starts them in opposite states; two that
// start alike would stay alike.
void Vehicle_Functions::AbreVidros() {
  toggle(VidrosAbertos);
  toggle(VidrosFechados);
}

void Vehicle_Functions::BuzinaSound() { Buzina->play(); }

void Vehicle_Functions::AbreClima() { show(CanvasClima, true); }

// Holds member pointers for whatever the scene configures and plain values for the rest. One
// static table can thus serve any instance and picks up that car's materials and colours at the
// moment of the press.
struct Vehicle_Functions::Look {
  const std::string Vehicle_Functions::*cubeMap;
  bool day;  // day light and day ambience on, night light, night lights and night ambience off
  vg::Ref<vg::Material> Vehicle_Functions::*sky;
  vg::Color Vehicle_Functions::*fog;
  float fogDensity;
  vg::Color ambient;
  vg::Color Vehicle_Functions::*iconTint;
};

void Vehicle_Functions::applyLook(const Look& look) {
  setReflections(this->*look.cubeMap);
  DiaLuz->setEnabled(look.day);
  NoiteLuz->setEnabled(!look.day);
  // The rain check in update can only switch these on, and this is where a day look switches them
  // off. While the heavy rain text stays up, the next update lights them again.
  show(LuzesNight, !look.day);
  // A reference into the shared services, so the sky, fog and ambient light change for the whole
  // scene and not just this car.
  vg::RenderSettings& render = services().render;
  render.skybox = this->*look.sky;
  render.fogColor = this->*look.fog;
  render.fogMode = "exponential";
  render.fogDensity = look.fogDensity;
  render.ambientLight = look.ambient;
  // Eight HUD icons take one tint, BotaoPreto with the day look and BotaoBranco with the night
  // look. All eight must be assigned, as none is checked.
  for (vg::Ref<vg::Image>* icon : {&BarraFome, &Fome, &Celular, &EntraVeiculo, &EntraVeiculoAutoEscola,
                                   &EntraVeiculoCaminhao, &EntraVeiculoOnibus, &EntraVeiculoViatura})
    (*icon)->color = this->*look.iconTint;
  show(SomDia, look.day);
  show(SomNoite, !look.day);
}

void Vehicle_Functions::AtivouDia() {
  // Built on the first press and then reused. Colour channels are given as fractions of 255, so
  // 183 becomes about 0.72.
  static const Look kDay{&Vehicle_Functions::DiaCube, true, &Vehicle_Functions::Dia, &Vehicle_Functions::DiaFog,
                         0.002f, vg::Color{183 / 255.0f, 151 / 255.0f, 141 / 255.0f, 0},
                         &Vehicle_Functions::BotaoPreto};
  applyLook(kDay);
}

void Vehicle_Functions::AtivouNoite() {
  // The fog is twice as dense as by day, 0.004 against 0.002, and the ambient light is an even
  // grey of about 0.27 per channel.
  static const Look kNight{&Vehicle_Functions::NoiteCube, false, &Vehicle_Functions::Noite,
                           &Vehicle_Functions::NoiteFog, 0.004f,
                           vg::Color{68 / 255.0f, 68 / 255.0f, 68 / 255.0f, 0}, &Vehicle_Functions::BotaoBranco};
  applyLook(kNight);
}

// The five probes change together and are used unchecked, so each must be assigned in the scene.
void Vehicle_Functions::setReflections(const std::string& cubeMap) {
  for (auto* probe : {&ReflexoVeh, &ReflexoAutoEscola, &ReflexoOnibus, &ReflexoViatura, &ReflexoCaminhao})
    (*probe)->bakedTexture = cubeMap;
}

// Uses the key that awake reads. Two cars with the same NomeParaSalvar would share one saved
// level, and a changed name starts again from a full tank.
void Vehicle_Functions::SaveFuel() { store().setFloat(NomeParaSalvar, Controlador->fuelLevel); }

// Counts a set as fitted only when its parents are active too. It hides and never restores:
// switching the set off again does not bring the original wheels back. Update calls it every frame
// for all four sets, so a set activated during play takes effect at the next frame.
void Vehicle_Functions::hideOriginalWheelsUnder(const vg::ObjectRef& wheelSet) {
  if (!wheelSet->activeInHierarchy()) return;
  for (const auto& wheel : RodasOriginais)
    if (wheel) wheel->setActive(false);
}

// These four stay separate methods without arguments because operations publishes each under its
// own name.
void Vehicle_Functions::RodaEsportiva1() { hideOriginalWheelsUnder(RodaEsp1); }
void Vehicle_Functions::RodaEsportiva2() { hideOriginalWheelsUnder(RodaEsp2); }
void Vehicle_Functions::Orbital() { hideOriginalWheelsUnder(RodaOrbit); }
void Vehicle_Functions::BBS() { hideOriginalWheelsUnder(RodaBBS); }

// Each run hides the part by its own timer. If a second run begins 3 seconds after the first, the
// first still hides the part 2 seconds later.
vg::Sequence Vehicle_Functions::DesativaSkin() {
  show(ParteSkins, true);
  co_await vg::Wait(5.0f);
  show(ParteSkins, false);
}

}  // namespace game
