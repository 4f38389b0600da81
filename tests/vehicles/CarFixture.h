/*
 * Writes the YAML of a city scene as text and loads it for tests of the player's car. One table of
 * references is read twice, first to write the fields of Vehicle_Functions and then to make the
 * objects those fields name, so the two cannot drift apart. A test calls start() first, with extra
 * fields or objects if it needs them, and then reaches the car through the fixture's accessors.
 */
#pragma once
// A small scene around one player's car with every reference of Vehicle_Functions set:
// each referenced object is a plain child of "Car" (or of "Sky", "HUD" and "Assets"),
// carrying the component the field asks for.
#include <string>
#include <utility>
#include <vector>

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"
#include "game/platform/World.h"
#include "game/platform/character/Character.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleController.h"
#include "game/state/DataGame.h"
#include "game/vehicles/Vehicle_Functions.h"
#include "tests/support/SceneFixture.h"

namespace cartest {

// Field name, object path, component type of that object ("" for a plain object), and
// whether the object starts inactive.
struct Wire {
  const char* field;
  const char* path;
  const char* type;
  // The default lets a row of the table leave the flag out when its object starts active.
  bool inactive = false;
};

// The table is built on the first call and shared after that. Row order matters in one place: a
// parent such as Car/Driver must come before its child Car/Driver/Body, or carScene throws.
inline const std::vector<Wire>& wires() {
  static const std::vector<Wire> w = {
      {"CameraVeiculo", "Car/Camera", ""}, {"VidrosAbertos", "Car/Open", "", true}, {"VidrosFechados", "Car/Closed", ""},
      {"Buzina", "Car/Horn", "AudioSource"}, {"F1", "Car/Headlight", "Light"}, {"FIluminado", "Car/LitHeadlight", "", true},
      {"ParteSkins", "Car/Skins", "", true}, {"IconeOficina", "Car/ShopIcon", ""},
      {"CamOficina", "Car/ShopCamera", "", true}, {"PersonOficina", "Car/ShopPerson", "", true},
      {"Oficina", "Car/Shop", "", true}, {"CanvasPerson", "Car/FootHud", "", true}, {"Traffic", "Traffic", "TrafficComponent"},
      {"DesativaPersonInterno", "HUD/Driver", "Button"}, {"Sair", "HUD/Out", "Button"}, {"Entrar", "HUD/In", "Button"},
      {"PersonagemInterno", "Car/Driver", ""}, {"Person", "Car/Driver/Body", "Renderer"},
      {"PositionVehicle", "Car/Door", ""}, {"AtivaGPS", "HUD/Gps", "Button"}, {"CanvasGPS", "HUD/Map", "", true},
      {"CameraGPS", "MapCamera", "", true}, {"BTNVidros", "HUD/Windows", "Button"}, {"BTNHorn", "HUD/HornButton", "Button"},
      {"AtivaClima", "HUD/Climate", "Button"}, {"CanvasClima", "HUD/ClimatePanel", "", true},
      {"Musica", "HUD/MusicImage", "Image"}, {"CanvasDesejaOficina", "HUD/ShopPrompt", ""},
      {"EntrarOficina", "HUD/ShopEnter", "Button"}, {"CanvasVeiculo", "HUD/Controls", ""},
      {"CombustivelEmergencial", "HUD/Emergency", "", true}, {"CombustivelEmer1", "HUD/Paid", "Button"},
      {"COmbustivelEmer2", "HUD/Advert", "Button"}, {"Barra_Combustível", "HUD/FuelBar", "Image"},
      {"TextoFuel", "HUD/FuelText", "Text"}, {"RodaEsp1", "Car/Sport1", "", true}, {"RodaEsp2", "Car/Sport2", "", true},
      {"RodaOrbit", "Car/Orbital", "", true}, {"RodaBBS", "Car/Bbs", "", true}, {"LuzesNight", "Car/NightLights", "", true},
      {"Dia", "Assets/DaySky", "Material"}, {"Noite", "Assets/NightSky", "Material"}, {"DiaLuz", "Sky/DayLight", "Light"},
      {"NoiteLuz", "Sky/NightLight", "Light"}, {"ReflexoVeh", "Car/Probe", "ReflectionProbe"},
      {"ReflexoAutoEscola", "Sky/ProbeSchool", "ReflectionProbe"}, {"ReflexoOnibus", "Sky/ProbeBus", "ReflectionProbe"},
      {"ReflexoViatura", "Sky/ProbePolice", "ReflectionProbe"}, {"ReflexoCaminhao", "Sky/ProbeTruck", "ReflectionProbe"},
      {"DiaButton", "HUD/Day", "Button"}, {"NightButton", "HUD/Night", "Button"}, {"SomDia", "Sky/DaySound", ""},
      {"SomNoite", "Sky/NightSound", "", true}, {"BarraFome", "HUD/Icon0", "Image"}, {"Fome", "HUD/Icon1", "Image"},
      {"Celular", "HUD/Icon2", "Image"}, {"EntraVeiculo", "HUD/Icon3", "Image"},
      {"EntraVeiculoAutoEscola", "HUD/Icon4", "Image"}, {"EntraVeiculoCaminhao", "HUD/Icon5", "Image"},
      {"EntraVeiculoOnibus", "HUD/Icon6", "Image"}, {"EntraVeiculoViatura", "HUD/Icon7", "Image"},
      {"TextoClimatico", "Sky/Weather", "Text"}, {"TextoHorario", "Sky/Clock", "Text"},
      {"DirectionalLightSol", "Sky/Sun", "Light"}, {"Som1", "Car/Sound1", "", true}, {"Som2", "Car/Sound2", "", true},
      {"Som3", "Car/Sound3", "", true}, {"Som", "HUD/Music", "Button"},
  };
  return w;
}

// The car's scene, the car at the origin with a 1 m body tagged "Player"; `carFields` go
// after Vehicle_Functions' fields, `more` after the objects (more objects).
inline std::string carScene(const std::string& carFields = "", const std::string& more = "") {
  // These fields are written by hand because they are lists, colours, numbers or plain strings, or
  // name objects that the table does not make. Components sit six spaces in and their fields
  // eight, to fit under the Car's components key. Text passed as `carFields` must keep that indent
  // and end with a newline, as the children key follows it directly.
  std::string vf = "      - type: Vehicle_Functions\n        Controlador: Car\n        Veiculo: Car\n"
                   "        SkinVeículo: Assets/Paint\n        Roda: Assets/Tyre\n        RodaLimpa: clean\n"
                   "        Personagem: Walker\n        NomeParaSalvar: Fuel\n        TempoParaSalvar: 2\n"
                   "        DiaCube: ceu_dia_cubo\n        NoiteCube: ceu_noite_cubo\n        DiaFog: [0.7, 0.8, 0.9, 1]\n"
                   "        NoiteFog: [0.1, 0.1, 0.2, 1]\n        BotaoBranco: [1, 1, 1, 1]\n        BotaoPreto: [0, 0, 0, 1]\n"
                   "        PosCamera: [5, 300, 7]\n"
                   "        Velocidades: [HUD/Speed0, HUD/Speed1, HUD/Speed2, HUD/Speed3, HUD/Speed4, HUD/Speed5]\n"
                   "        RodasOriginais: [Car/Wheel0, Car/Wheel1, Car/Wheel2, Car/Wheel3]\n";
  for (const Wire& w : wires()) vf += std::string("        ") + w.field + ": " + w.path + "\n";
  vf += carFields;

  // Objects by root, in the order first named.
  std::vector<std::pair<std::string, std::string>> children;  // root -> YAML of its children
  // Finds the text gathered for a root, adding an empty one at its first mention. The reference
  // points into the vector, so it holds only until another root is added; callers finish with it
  // before they ask for the next.
  auto childrenOf = [&children](const std::string& root) -> std::string& {
    for (auto& [r, text] : children)
      if (r == root) return text;
    children.emplace_back(root, "");
    return children.back().second;
  };
  // Files one object under its root by splitting the path at the first slash: HUD/Gps becomes the
  // child Gps in the text of HUD.
  auto add = [&](const std::string& path, const std::string& type, bool inactive) {
    const auto slash = path.find('/');
    // Traffic and MapCamera leave here, so the type and inactive flag in their rows have no
    // effect; what they carry is set where they are written out at the end.
    if (slash == std::string::npos) return;  // a root, written below
    const std::string root = path.substr(0, slash), rest = path.substr(slash + 1);
    std::string& text = childrenOf(root);
    if (rest.find('/') != std::string::npos) {  // Car/Driver/Body: a grandchild
      const std::string parent = rest.substr(0, rest.find('/')), name = rest.substr(rest.find('/') + 1);
      // The key is the parent's whole name line, newline included, so a longer name that merely
      // begins the same does not match.
      const std::string key = "      - name: " + parent + "\n";
      const auto at = text.find(key);
      // For Car/Driver/Body the parent is Driver and the name Body, written ten spaces in under a
      // children key at eight. Each insert writes its own children key, so a parent can take one
      // grandchild.
      std::string grand = "          - name: " + name + "\n" + (type.empty() ? "" : "            components: [{type: " + type + "}]\n");
      if (at == std::string::npos) throw std::runtime_error("no parent for " + path);
      // Put it under the parent's children list (added right after the parent line).
      text.insert(at + key.size(), "        children:\n" + grand);
      return;
    }
    text += "      - name: " + rest + "\n";
    if (inactive) text += "        active: false\n";
    if (!type.empty()) text += "        components: [{type: " + type + "}]\n";
  };
  for (const Wire& w : wires()) add(w.path, w.type, w.inactive);
  // Six speed texts and four wheels, to match the Velocidades and RodasOriginais lists above; a
  // change to either count has to be made in both places.
  for (int i = 0; i < 6; ++i) add("HUD/Speed" + std::to_string(i), "Text", false);
  for (int i = 0; i < 4; ++i) add("Car/Wheel" + std::to_string(i), "", false);
  // The Player tag and the collider sit on this child, not on the Car object itself.
  childrenOf("Car") += "      - name: Body\n        tag: Player\n        components: [{type: Collider}]\n";
  // The materials for SkinVeículo and Roda, which are not in the table because their fields are
  // written by hand.
  add("Assets/Paint", "Material", false);
  add("Assets/Tyre", "Material", false);

  std::string scene = "objects:\n  - {name: DATA, tag: DATA, components: [{type: DataGame}]}\n";
  for (auto& [root, text] : children) {
    if (root == "Traffic") continue;
    scene += "  - name: " + root + "\n";
    // The materials are only there to be referred to by path, so their root stays inactive.
    if (root == "Assets") scene += "    active: false\n";
    if (root == "Car") {
      // Without drag the car keeps whatever speed it is given, which setSpeed relies on, and the
      // controller burns no fuel of its own while a test watches the gauge. Vehicle_Functions
      // follows as a third entry of the same component list.
      scene += "    components:\n      - type: VehicleController\n        drag: 0\n        consumeFuel: false\n"
               "        usePlayerInput: true\n      - type: Rigidbody\n" + vf;
    }
    scene += "    children:\n" + text;
  }
  // Traffic needs two components and a reference back to the Car, more than a row of the table can
  // say.
  scene += "  - name: Traffic\n    components:\n      - {type: TrafficManager}\n      - {type: TrafficComponent, player: Car}\n";
  scene += "  - name: Walker\n    tag: Personagem\n    active: false\n    components: [{type: Character}]\n";
  // Inactive is stated again here because the flag in the table is not read for a root.
  scene += "  - name: MapCamera\n    active: false\n";
  // Objects in `more` continue the top list, so each entry starts two spaces in.
  return scene + more;
}

class CarFixture : public SceneFixture {
 protected:
  // A separate call and not SetUp, so that a test can choose its fields and prepare saved values
  // before the scene loads. The accessors below need the loaded scene.
  void start(const std::string& carFields = "", const std::string& more = "") {
    scenes["Cidade"] = carScene(carFields, more);
    load("Cidade");
    frames(1);
  }
  game::Vehicle_Functions& functions() { return *at("Car").getComponent<game::Vehicle_Functions>(); }
  vg::VehicleController& car() { return *at("Car").getComponent<vg::VehicleController>(); }
  // A failed assertion ends only this helper, and the test that called it goes on.
  void press(const std::string& path) { ASSERT_TRUE(get<vg::Button>(path).press()) << path; }
  // A speed exactly as the kit reports it, kept by a car with no drag.
  void setSpeed(float kmh) {
    // Dividing by 3.6 rounds, so the speed read back can miss the wanted one by a last digit: 50
    // km/h is 13.888… m/s, which no float holds exactly. The loops step to the neighbouring float,
    // first down while the reading is too high, then up while it is too low.
    float v = kmh / 3.6f;
    car().setForwardSpeed(v);
    while (car().speed() > kmh) car().setForwardSpeed(v = std::nextafter(v, 0.0f));
    while (car().speed() < kmh) car().setForwardSpeed(v = std::nextafter(v, 1e9f));
    // The steps can pass over a value that no float gives exactly, so the match is checked and not
    // assumed.
    ASSERT_EQ(car().speed(), kmh);
  }
};

}  // namespace cartest
