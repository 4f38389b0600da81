/*
 * Builds the text of a test scene from tables and loads it through a test fixture. The wire table
 * is read twice: once to write the hub's field lines and once to create the objects at the same
 * paths, so a reference and its target come from one entry. The food buttons pass through the same
 * two steps, from the game's own button table. The fixture's start must run first, because its
 * accessors, button presses and operation calls look up live objects in the loaded scene. The
 * scene text depends on exact indentation, which callers who add fields or objects have to match.
 */
#pragma once
// A small scene with every reference of the player hub set: each referenced object is a
// plain child of a root named after its role ("Places/BankCanvas", "Hud/Fuel"), carrying
// the component the field asks for, and a traffic manager.
#include <string>
#include <vector>

#include "game/places/FoodMenu.h"
#include "game/places/Personagem_Funcoes.h"
#include "game/platform/GameObject.h"
#include "game/platform/traffic/Traffic.h"
#include "tests/support/SceneFixture.h"

namespace hubtest {

struct Wire {
  // An entry with an empty field name still gets its object. School/DoorCanvas is one: the
  // component on School/Door refers to it, not the hub.
  const char* field;  // "" for an object no field names
  const char* path;
  const char* components;  // YAML flow list of the object's components, or ""
  // The state the object starts in. It is written out for a direct child of a root; roots and
  // grandchildren ignore it, so setting it on one of those has no effect.
  bool inactive = false;
};

// The order of entries matters: a parent such as Bank/Prompt must come before Bank/Prompt/Enter,
// or building the scene throws. The components text goes into the YAML as it stands, so it has to
// be a valid flow list.
inline const std::vector<Wire>& wires() {
  static const std::vector<Wire> w = {
      {"DinheiroInsuficiente", "Barber/Broke", "[{type: Image, sprite: none}]"},
      {"CanvasPersonagem", "Hud/OnFoot", ""}, {"CameraExterna", "Cameras/OnFoot", ""},
      {"CanvasDesejaBanco", "Bank/Prompt", ""}, {"DesejaEntrarBanco", "Bank/Prompt/Enter", "[{type: Button}]"},
      {"IconeBanco", "Bank/Icon", ""}, {"Banco", "Bank/Canvas", "", true},
      {"CanvasDesejaConcessionaria", "Dealer/Prompt", ""}, {"DesejaEntrarConcessionaria", "Dealer/Prompt/Enter", "[{type: Button}]"},
      {"IconeConcessionaria", "Dealer/Icon", ""}, {"CanvasConcessionaria", "Dealer/Canvas", "", true},
      {"ObjetoConcessionaria", "Dealer/Showroom", "", true}, {"CameraConcessionaria", "Cameras/Dealer", "", true},
      {"Carro", "Car", ""}, {"Cameras", "Cameras/Driving", "[{type: VehicleCamera, mode: FirstPerson}]"},
      {"Desativa", "School/Course", ""}, {"SistemaAutoEscola", "School/Lesson", "", true},
      {"CanvasDesejaAutoEscola", "School/Prompt", ""}, {"DesejaEntrarAutoEscola", "School/Prompt/Enter", "[{type: Button}]"},
      {"IconeAutoEscola", "School/Icon", ""},
      {"TrigAutoEscola", "School/Door", "[{type: OffCanvasPERSON, Canvas1: School/DoorCanvas, AudioComercio: School/Door}, {type: AudioSource}]"},
      {"AutoEscola", "School/Menu", "", true}, {"", "School/DoorCanvas", "", true}, {"IniciaAutoEscola", "School/Menu/Start", "[{type: Button}]"},
      {"CarretinhaVeh", "Trailer/Body", ""}, {"ColliderCarretinha", "Trailer/Collider", "", true},
      {"JointCarreta", "Car/Hitch", "[{type: TrailerCoupling, connectedBody: Trailer/Body}]"},
      {"Empty", "Trailer/Anchor", "[{type: Rigidbody}]"}, {"Semaforos", "Lights", ""},
      {"IconePostoCombustivel", "Icons/Fuel1", ""}, {"IconeLojaRoupa", "Icons/Clothes", ""},
      {"DesativaCombustivel", "Hud/Fuel", ""}, {"DesativaFome", "Hud/Hunger", ""}, {"DesativaDinheiro", "Hud/Money", ""},
      {"DesativaGPS", "Hud/Gps", ""}, {"DesativaPause", "Hud/Pause", ""}, {"DesativaMinimapa", "Hud/Minimap", ""},
      {"DesativaOcultaHud", "Hud/HideHud", ""}, {"DesativaEntrarSair", "Hud/InOut", ""}, {"DesativaVidros", "Hud/Windows", ""},
      {"DesativaClima", "Hud/Climate", ""}, {"ColisorDesativa", "School/Barrier", ""}, {"IconeDesativa", "Icons/Other", ""},
      {"AbrePortaMalas", "Hud/TrunkOpen", "[{type: Image}]"}, {"FechaPortaMalas", "Hud/TrunkClose", "[{type: Image}]"},
      {"Music", "Hud/Music", "[{type: Image}]"},
      {"CanvasDesejaLojaRoupa", "Clothes1/Prompt", ""}, {"RoupasCanvas", "Clothes/Canvas", "", true},
      {"IconeRoupa", "Clothes1/Icon", ""}, {"CameraLoja", "Cameras/Clothes", "", true},
      {"DesejaEntrarRoupa", "Clothes1/Prompt/Enter", "[{type: Button}]"},
      {"CanvasDesejaLojaRoupa2", "Clothes2/Prompt", ""}, {"IconeRoupa2", "Clothes2/Icon", ""},
      {"DesejaEntrarRoupa2", "Clothes2/Prompt/Enter", "[{type: Button}]"},
      {"CadeiraBarbearia", "Barber1/Chair", "", true}, {"CanvasDesejaBarbearia", "Barber1/Prompt", ""},
      {"BarbeariaCanvas", "Barber/Canvas", "", true}, {"IconeBarbearia", "Barber1/Icon", ""},
      {"DesejaEntrarBarbearia", "Barber1/Prompt/Enter", "[{type: Button}]"},
      {"Barbearia", "Barber/Caption", "[{type: Text}]"},
      {"CadeiraBarbearia2", "Barber2/Chair", "", true}, {"CanvasDesejaBarbearia2", "Barber2/Prompt", ""},
      {"IconeBarbearia2", "Barber2/Icon", ""}, {"DesejaEntrarBarbearia2", "Barber2/Prompt/Enter", "[{type: Button}]"},
      {"CanvasDesejaMercado", "Market/Prompt", ""}, {"CanvasDoMercado", "Market/Canvas", "", true},
      {"IconeMercado", "Market/Icon", ""}, {"DesejaEntrarMercado", "Market/Prompt/Enter", "[{type: Button}]"},
      {"CanvasDesejaPastelaria", "Pastry/Prompt", ""}, {"CanvasDoPastelaria", "Pastry/Canvas", "", true},
      {"IconePastelaria", "Pastry/Icon", ""}, {"DesejaEntrarPastelaria", "Pastry/Prompt/Enter", "[{type: Button}]"},
      {"CanvasDesejaPipoca", "Popcorn/Prompt", ""}, {"CanvasDoPipoca", "Popcorn/Canvas", "", true},
      {"IconePipoca", "Popcorn/Icon", ""}, {"DesejaEntrarPipoca", "Popcorn/Prompt/Enter", "[{type: Button}]"},
      {"CanvasDesejaBar", "Bar/Prompt", ""}, {"CanvasDoBar", "Bar/Canvas", "", true},
      {"IconeBar", "Bar/Icon", ""}, {"DesejaEntrarBar", "Bar/Prompt/Enter", "[{type: Button}]"},
      {"CanvasDesejaBarExpansao", "Bar2/Prompt", ""}, {"CanvasDoBarExpansao", "Bar2/Canvas", "", true},
      {"IconeBarExpansao", "Bar2/Icon", ""}, {"DesejaEntrarBarExpansao", "Bar2/Prompt/Enter", "[{type: Button}]"},
      {"Cam", "Hud/Cam", "[{type: RectTransform, anchoredPosition: [-59, -240]}]"},
      {"StartStop", "Hud/StartStop", "[{type: RectTransform, anchoredPosition: [-161, -240]}]"},
      {"IconePostoCombustivel2", "Icons/Fuel2", ""}, {"IconePostoCombustivel3", "Icons/Fuel3", ""},
  };
  return w;
}

// The hub's scene; `hubFields` go after the wired fields, `more` after the objects.
inline std::string hubScene(const std::string& hubFields = "", const std::string& more = "") {
  // The two barber values are what the barber test later expects as the sprite of Barber/Broke, so
  // changing them here means changing them there.
  std::string hub = "  - name: Hub\n    components:\n      - type: Personagem_Funcoes\n        Barber1: pevrim\n        Barber2: trevalo\n";
  for (const Wire& w : wires())
    if (*w.field) hub += std::string("        ") + w.field + ": " + w.path + "\n";
  // The field name doubles as the object's name: a field Agua refers to Food/Agua, which the
  // matching loop further down creates.
  for (const auto& b : game::food::kButtons) hub += std::string("        ") + b.field + ": Food/" + b.field + "\n";
  // Extra fields need eight spaces of indentation and a closing line break, to land in the hub's
  // component beside the wired ones.
  hub += hubFields;

  // Roots in the order first named, each with its children.
  std::vector<std::pair<std::string, std::string>> roots;
  // Finds a root's text of children, or adds an empty one. Adding a root can move the strings in
  // the vector, so a returned reference is good until the next new root; add therefore takes one
  // reference per call and finishes with it.
  auto childrenOf = [&roots](const std::string& root) -> std::string& {
    for (auto& [r, text] : roots)
      if (r == root) return text;
    roots.emplace_back(root, "");
    return roots.back().second;
  };
  auto add = [&](const std::string& path, const std::string& components, bool inactive) {
    const auto slash = path.find('/');
    // A path without a slash, such as Car or Lights, registers the root and stops there; its
    // components and inactive flag are not used. Car gains its child later, from Car/Hitch.
    if (slash == std::string::npos) {
      childrenOf(path);
      return;
    }
    std::string rest = path.substr(slash + 1);
    std::string& text = childrenOf(path.substr(0, slash));
    if (const auto inner = rest.find('/'); inner != std::string::npos) {
      // A grandchild: "Bank/Prompt/Enter" goes under "Prompt".
      const std::string parent = rest.substr(0, inner), name = rest.substr(inner + 1);
      // The closing line break makes the whole name match, so a search for Prompt does not stop at
      // a longer name that begins the same way.
      const std::string key = "      - name: " + parent + "\n";
      const auto at = text.find(key);
      if (at == std::string::npos) throw std::runtime_error("no parent for " + path);
      std::string grand = "          - name: " + name + "\n";
      if (!components.empty()) grand += "            components: " + components + "\n";
      // The children block goes directly under the parent's name line, ahead of whatever active or
      // components lines the parent already has, which keep their meaning at that indentation. A
      // second grandchild would write a second children key, so a parent can take one: School/Menu
      // has Start, for example.
      text.insert(at + key.size(), "        children:\n" + grand);
      return;
    }
    text += "      - name: " + rest + "\n";
    if (inactive) text += "        active: false\n";
    if (!components.empty()) text += "        components: " + components + "\n";
  };
  // The wired objects come before the food buttons, so the roots keep the table's order and Food
  // follows them.
  for (const Wire& w : wires()) add(w.path, w.components, w.inactive);
  for (const auto& b : game::food::kButtons) add(std::string("Food/") + b.field, "[{type: Button}]", false);

  std::string scene = "objects:\n";
  for (auto& [root, text] : roots) {
    scene += "  - name: " + root + "\n";
    // Moves the school off the origin, so that a test can tell clearing the traffic around the
    // school from clearing it around zero.
    if (root == "School") scene += "    position: [100, 0, 0]\n";
    // A root with no children, such as Lights, gets just its name line; an empty children key
    // would have no list under it.
    if (!text.empty()) scene += "    children:\n" + text;
  }
  scene += "  - name: Traffic\n    components: [{type: TrafficManager}, {type: TrafficComponent}]\n";
  return scene + hub + more;
}

class HubFixture : public SceneFixture {
 protected:
  // Both strings go unchanged to the scene builder. The frame afterwards lets the loaded scene run
  // once before the test acts on it.
  void start(const std::string& hubFields = "", const std::string& more = "") {
    scenes["Cidade"] = hubScene(hubFields, more);
    load("Cidade");
    frames(1);
  }
  // Neither this accessor nor the traffic one checks for a missing component, so both may be used
  // only after start has loaded the scene.
  game::Personagem_Funcoes& hub() { return *at("Hub").getComponent<game::Personagem_Funcoes>(); }
  vg::TrafficManager& traffic() { return *at("Traffic").getComponent<vg::TrafficManager>(); }
  // Hands back the button's own answer. Tests assert it, so that a press that was refused is not
  // mistaken for one that had no effect.
  bool press(const std::string& path) { return get<vg::Button>(path).press(); }
  // Runs a hub operation by name, as a scene's binding does.
  void call(const char* operation) {
    const vg::Operation* op = hub().classInfo().findOperation(operation);
    // A failed assertion here returns from this helper alone: the test is marked as failed, but
    // the caller's next lines still run.
    ASSERT_NE(op, nullptr) << operation;
    op->call(hub(), {});
  }
};

}  // namespace hubtest
