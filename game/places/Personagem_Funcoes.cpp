#include "game/places/Personagem_Funcoes.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/World.h"
#include "game/platform/ui/BindClick.h"
#include "game/platform/traffic/Traffic.h"
#include "game/state/DataGame.h"

namespace game {
namespace {

void show(const vg::ObjectRef& o, bool on) { o->setActive(on); }

// The places the driving school's start hides, besides its own menu.
constexpr std::size_t kDealer = hub::place("AbreConcessionaria");
constexpr std::size_t kBarber1 = hub::place("AbreBarbearia");
constexpr std::size_t kSchool = hub::place("AbreAutoEscola");
static_assert(kDealer < hub::kPlaces.size() && kBarber1 < hub::kPlaces.size() && kSchool < hub::kPlaces.size());

}  // namespace

using hub::kPlaces;
using hub::Part;

void Personagem_Funcoes::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, CanvasPersonagem, CameraExterna);
  rows::declare(v, kPlaces, places, hub::kRoles);
  VG_FIELDS(v, Carro, Cameras, Desativa, distanceToRemove, SistemaAutoEscola, IniciaAutoEscola, CarretinhaVeh,
            ColliderCarretinha, JointCarreta, Empty, Semaforos, IconePostoCombustivel, IconeLojaRoupa,
            DesativaCombustivel, DesativaFome, DesativaDinheiro, DesativaGPS, DesativaPause, DesativaMinimapa,
            DesativaOcultaHud, DesativaEntrarSair, DesativaVidros, DesativaClima, ColisorDesativa, IconeDesativa,
            AbrePortaMalas, FechaPortaMalas, Music);
  // A menu may still lack some of its buttons.
  for (std::size_t i = 0; i < food::kButtons.size(); ++i) v.field(food::kButtons[i].field, foodButtons[i], vg::Optional);
  for (std::size_t i = 0; i < food::kSoundFields.size(); ++i) v.field(food::kSoundFields[i], foodSounds[i], vg::Optional);
  v.field("BarraFome", BarraFome, vg::Optional);
  VG_FIELDS(v, Cam, StartStop, IconePostoCombustivel2, IconePostoCombustivel3);
  // The jobs: a hub may stand in a scene without them (a sign-up then says what it lacks).
  auto optional = [&v](const char* name, auto& field) { v.field(name, field, vg::Optional); };
  optional("Buzina", Buzina);
  optional("Traffic", Traffic);
  optional("QuintorGPS", QuintorGPS);
  optional("Ativador", Ativador);
  optional("PontosEmprego", PontosEmprego);
  optional("MostradorPassageiros", MostradorPassageiros);
  optional("Acelerador", Acelerador);
  optional("Freio", Freio);
  optional("SetaEsquerda", SetaEsquerda);
  optional("SetaDireita", SetaDireita);
  optional("Volante", Volante);
  for (std::size_t i = 0; i < jobs::kJobs.size(); ++i) optional(jobs::kJobs[i].button, signUpButtons[i]);
  rows::declare(v, jobs::kJobs, jobs, jobs::kRoles, vg::Optional);
}

void Personagem_Funcoes::operations(vg::Operations<Personagem_Funcoes>& ops) {
  using P = Personagem_Funcoes;
  for (std::size_t i = 0; i < kPlaces.size(); ++i) ops.add(kPlaces[i].opener, [i](P& hub) { hub.open(i); });
  // A closer is registered once, with the first row that names it.
  for (std::size_t i = 0; i < kPlaces.size(); ++i)
    if (rows::holder(kPlaces, i, &hub::PlaceRow::closer) == i) ops.add(kPlaces[i].closer, [i](P& hub) { hub.close(i); });
  ops("IniciaAutoEscol", &P::IniciaAutoEscol);
  for (std::size_t i = 0; i < jobs::kJobs.size(); ++i) {
    ops.add(jobs::kJobs[i].opener, [i](P& hub) { hub.AbreEmprego(i); });
    ops.add(jobs::kJobs[i].sequence, [i](P& hub) { return hub.AvisoEmprego(i); });
  }
  for (std::size_t item = 0; item < food::kItems.size(); ++item)
    ops.add(food::kItems[item].name, [item](P& hub) { hub.ComprarComida(item); });
}

void Personagem_Funcoes::start() {
  using P = Personagem_Funcoes;
  vg::bindClick(IniciaAutoEscola, *this, &P::IniciaAutoEscol);
  // The places' enter buttons, in the table's order; the scene binds the rest itself.
  for (std::size_t i = 0; i < kPlaces.size(); ++i)
    if (kPlaces[i].hubBindsEnter) vg::bindClick(ref(i, hub::kEnter), *this, [i](P& hub) { hub.open(i); });
  for (std::size_t i = 0; i < jobs::kJobs.size(); ++i)
    vg::bindClick(signUpButtons[i], *this, [i](P& hub) { hub.AbreEmprego(i); });
  for (std::size_t i = 0; i < food::kButtons.size(); ++i) {
    const std::size_t item = food::kButtons[i].item;
    vg::bindClick(foodButtons[i], *this, [item](P& hub) { hub.ComprarComida(item); });
  }
}

vg::ObjectRef& Personagem_Funcoes::object(std::size_t place, Part part) {
  switch (part) {
    case Part::Prompt: return ref(place, hub::kPrompt);
    case Part::Icon: return ref(place, hub::kIcon);
    case Part::Canvas: return ref(place, hub::kCanvas);
    case Part::Extra: return ref(place, hub::kExtra);
    case Part::Camera: return ref(place, hub::kCamera);
    case Part::Hud: return CanvasPersonagem;
    case Part::OnFootCamera: return CameraExterna;
    case Part::Trigger:
    case Part::Picture:
    case Part::Caption: break;
  }
  throw std::logic_error("Personagem_Funcoes: a place's trigger, picture or caption is not an object");
}

void Personagem_Funcoes::apply(std::size_t place, hub::Step step) {
  switch (step.part) {
    case Part::Trigger: ref(place, hub::kTrigger)->setEnabled(step.on); return;
    case Part::Picture:
      ref(place, hub::kPictureFrame)->sprite = ref(place, hub::kPicture);
      return;
    case Part::Caption: ref(place, hub::kCaption)->text = kPlaces[place].captionText; return;
    default: show(object(place, step.part), step.on);
  }
}

void Personagem_Funcoes::open(std::size_t place) {
  for (const hub::Step& step : kPlaces.at(place).opening) apply(place, step);
}

// Closing puts back what the openings of the place's rows changed, part by part in the
// closing order and each field once: what they showed goes, what they hid comes back (the
// icon, and with it the prompt, whose trigger stands under the icon; the driving school's
// trigger is enabled again; the on-foot camera where the place had its own view).
void Personagem_Funcoes::close(std::size_t place) {
  const std::string_view closer = kPlaces.at(place).closer;
  for (const Part part : hub::kClosingOrder) {
    std::array<std::string_view, kPlaces.size()> done;  // the fields of this part put back already
    auto doneEnd = done.begin();
    for (std::size_t row = 0; row < kPlaces.size(); ++row) {
      if (closer != kPlaces[row].closer) continue;
      for (const hub::Step& step : kPlaces[row].opening) {
        const std::string_view field = step.part == part ? hub::fieldOf(kPlaces[row], part) : "";
        if (field.empty() || std::find(done.begin(), doneEnd, field) != doneEnd) continue;
        *doneEnd++ = field;
        apply(row, {part, !step.on});
      }
    }
  }
}

void Personagem_Funcoes::IniciaAutoEscol() {
  // 1. A clear road for the run, and no traffic coming back onto it.
  if (auto* manager = world().findObjectOfType<vg::TrafficManager>(true)) {
    if (manager->isActiveAndEnabled()) {
      manager->clearTrafficAround(Desativa->transform().position(), 2 * distanceToRemove);
      manager->setEnabled(false);
    }
  } else {
    log().error("Personagem_Funcoes on " + gameObject().path() + ": the scene has no traffic manager to clear");
  }
  // 2 to 4. The camera behind the car, no traffic lights, no trailer on the hitch.
  Cameras->mode = "ThirdPerson";
  show(Semaforos, false);
  JointCarreta->connectedBody = vg::ObjectRef(&Empty->gameObject());
  // 5, 6. The map and the HUD show only the run.
  for (const vg::ObjectRef* o : {&object(kDealer, Part::Icon), &object(kBarber1, Part::Icon), &IconePostoCombustivel,
                                  &IconePostoCombustivel2, &IconePostoCombustivel3, &IconeLojaRoupa, &ColisorDesativa,
                                  &IconeDesativa})
    show(*o, false);
  for (const vg::ObjectRef* o : {&DesativaGPS, &DesativaCombustivel, &DesativaFome, &DesativaDinheiro, &DesativaPause,
                                  &DesativaMinimapa, &DesativaOcultaHud, &DesativaEntrarSair, &DesativaVidros, &DesativaClima})
    show(*o, false);
  // 7, 8. The run comes, the own car and its trailer go, the menu closes.
  show(SistemaAutoEscola, true);
  show(CanvasPersonagem, true);
  show(Carro, false);
  show(ColliderCarretinha, true);
  show(CarretinhaVeh, false);
  show(object(kSchool, Part::Canvas), false);
  // 9, 10. The car's own buttons go; the camera and engine buttons move up.
  AbrePortaMalas->setEnabled(false);
  FechaPortaMalas->setEnabled(false);
  Music->setEnabled(false);
  Cam->anchoredPosition = kCamDuringRun;
  StartStop->anchoredPosition = kStartStopDuringRun;
}

const char* Personagem_Funcoes::missingForJob(std::size_t i) {
  const jobs::JobRow& row = jobs::kJobs.at(i);
  if (const char* name = rows::missing(jobs::kJobs, jobs, i, jobs::kRoles)) return name;
  const std::pair<const char*, bool> shared[] = {
      {"Buzina", !row.horn || Buzina}, {"Traffic", bool(Traffic)}, {"QuintorGPS", bool(QuintorGPS)},
      {"Ativador", bool(Ativador)}, {"PontosEmprego", bool(PontosEmprego)},
      {"MostradorPassageiros", !row.showsPassengers || MostradorPassageiros},
      {"Acelerador", !row.hidesPedals || Acelerador}, {"Freio", !row.hidesPedals || Freio},
      {"SetaEsquerda", !row.hidesPedals || SetaEsquerda}, {"SetaDireita", !row.hidesPedals || SetaDireita},
      {"Volante", !row.hidesPedals || Volante}};
  for (const auto& [name, set] : shared)
    if (!set) return name;
  return nullptr;
}

void Personagem_Funcoes::AbreEmprego(std::size_t i) {
  const jobs::JobRow& row = jobs::kJobs.at(i);
  // A job is signed up for whole or not at all.
  if (const char* lacking = missingForJob(i)) {
    log().error("Personagem_Funcoes on " + gameObject().path() + ": " + row.opener + " needs " + lacking +
                ", which the scene does not set");
    return;
  }
  vg::GameObject& root = *job(i, jobs::kRoot);
  // 1. Traffic gathers around the job vehicle; a scene without traffic still signs up.
  if (auto* manager = world().findObjectOfType<vg::TrafficManager>(true)) {
    if (manager->isActiveAndEnabled()) manager->setCameraTarget(&root);
  } else {
    log().error("Personagem_Funcoes on " + gameObject().path() + ": the scene has no traffic manager to follow the " +
                row.vehicle);
  }
  // 2. The bus counts its passengers.
  if (row.showsPassengers) show(MostradorPassageiros, true);
  // 3, 4. The GPS follows the job vehicle; the job's targets are offered.
  QuintorGPS->playerReal = job(i, jobs::kRoot);
  QuintorGPS->playerIcone = job(i, jobs::kVehicleIcon);
  Ativador->player = job(i, jobs::kRoot);
  show(job(i, jobs::kMenu), true);
  // 5, 6. The big vehicles drive on the keys alone, and sound their own horn.
  if (row.hidesPedals) {
    show(Acelerador, false);
    show(Freio, false);
    for (auto* image : {&SetaEsquerda, &SetaDireita, &Volante}) (*image)->setEnabled(false);
  }
  if (row.horn) Buzina->clip = job(i, jobs::kHorn);
  // 7. The job vehicle at its base.
  show(job(i, jobs::kVehicle), true);
  root.transform().setLocalPosition(job(i, jobs::kBase));
  root.transform().setLocalRotation(vg::Quat::axisAngle({0, 1, 0}, row.yaw));
  // 8, 9. The end-of-job point waits; its prompt stays hidden until the vehicle drives in.
  show(job(i, jobs::kSecondNotice), false);
  show(job(i, jobs::kEndIcon), true);
  OffCanvas& end = *job(i, jobs::kEndTrigger);
  end.setEnabled(true);
  if (row.clearsEndFlag) end.ToDentro = false;
  // 10, 11. Warning lights and the job's HUD.
  if (row.lights) show(job(i, jobs::kLights), true);
  show(job(i, jobs::kHud), true);
  // 12, 13. The own car parked out of the way; the job post closes.
  show(Carro, false);
  Carro->transform().setLocalPosition(job(i, jobs::kParking));
  show(job(i, jobs::kPostCanvas), false);
  show(job(i, jobs::kPostIcon), false);
  job(i, jobs::kPostTrigger)->setEnabled(false);
  // 14 to 17. The camera behind the job vehicle, the notice, the traffic keeps clear of it.
  Cameras->mode = "ThirdPerson";
  startSequence(row.sequence);
  Traffic->player = job(i, jobs::kRoot);
  Cameras->distance = row.cameraDistance;
  // 18. A trailer stays behind with the own car.
  JointCarreta->connectedBody = vg::ObjectRef(&Empty->gameObject());
  // 19, 20. The camera and engine buttons move up; the job set goes.
  Cam->anchoredPosition = kCamDuringRun;
  StartStop->anchoredPosition = kStartStopDuringRun;
  PontosEmprego->SwitchOff();
}

void Personagem_Funcoes::ComprarComida(std::size_t i) {
  const food::Item& item = food::kItems.at(i);
  const auto s = static_cast<std::size_t>(item.sound);
  vg::Ref<vg::AudioSource>& sound = foodSounds.at(s);
  // A purchase is whole or not at all: no charge for food the bar cannot take.
  const char* lacking = !BarraFome ? "BarraFome" : !sound ? food::kSoundFields[s] : nullptr;
  if (lacking) {
    log().error("Personagem_Funcoes on " + gameObject().path() + ": " + item.name + " needs " + lacking +
                ", which the scene does not set");
    return;
  }
  BarraFome->setValue(BarraFome->value() + item.gain);  // the bar stops at full
  DataGame::Result -= static_cast<float>(item.price);
  sound->play();
}

vg::Sequence Personagem_Funcoes::AvisoEmprego(std::size_t i) {
  vg::ObjectRef notice = job(i, jobs::kNotice);
  show(notice, true);
  co_await vg::Wait(kNoticeSeconds);
  show(notice, false);
}

}  // namespace game
