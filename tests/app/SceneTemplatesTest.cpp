// Scene templates: "- template: templates/x.yaml" with "with: {name: value}" builds the
// template's objects with each ${name} replaced; faults name the template's line and the use.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/GameClasses.h"
#include "game/platform/Event.h"
#include "game/platform/GameObject.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"
#include "game/platform/scene/SceneLoader.h"
#include "game/platform/ui/Widgets.h"

namespace {

namespace fs = std::filesystem;

// Builds scenes from templates and checks the objects that come out, or the message when a use or
// a template is wrong. Tests write templates and parts into a temporary folder, then load
// Cidade.yaml, which uses them. errorOf() writes that scene and turns a refusal into text, while
// at() fetches built objects by path. One world serves a whole test, so in the table of faults
// each refused scene must leave it empty for the next.
class SceneTemplates : public ::testing::Test {
 protected:
  SceneTemplates() {
    game::registerGameClasses(registry);
    fs::create_directories(dir / "templates");
    fs::create_directories(dir / "parts");
    world.setSceneSource(vg::sceneSourceFromDirectory(dir));
  }
  ~SceneTemplates() override { fs::remove_all(dir); }
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // An empty string means the scene loaded, so callers must treat it as a failure when they expect
  // a fault. It replaces Cidade.yaml but leaves the templates and parts written before it.
  std::string errorOf(const std::string& scene) {
    write("Cidade.yaml", scene);
    try {
      world.loadScene("Cidade");
    } catch (const vg::SceneError& e) {
      return e.what();
    }
    return "";
  }
  vg::GameObject& at(const std::string& path) {
    vg::GameObject* o = world.findByPath(path);
    // Throwing ends the test with the missing path in its report, where a null pointer would crash
    // the run.
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }

  fs::path dir = fs::temp_directory_path() / ("viagora-templates-" + std::to_string(::getpid()));
  vg::ClassRegistry registry;
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services{store, log};
  vg::World world{services, registry};
};

TEST_F(SceneTemplates, ParametersFillNamesTextsNumbersListsAndBindings) {
  // A ${name} inside a longer text is replaced in place; standing alone it can become a number or
  // a whole list, as for fontSize and position. A doubled dollar escapes the mark: with preco
  // 4500, "R$ ${preco} $${n}" gives "R$ 4500 ${n}", and the dollar before a space stays as it is.
  write("templates/oferta.yaml", R"(# an offer card
defaults:
  cor: [1, 1, 1, 1]
objects:
  - name: Oferta${n}
    position: ${posicao}
    components:
      - type: Text
        text: "R$ ${preco} $${n}"
        fontSize: ${preco}
        color: ${cor}
      - type: Button
        onClick: [{target: "Alvo${n}", call: "GameObject.Set${op}", arg: "${ligado}"}]
    children:
      - template: templates/nota.yaml
        with: {texto: "${preco} reais"}
)");
  // The inner template knows only texto. The outer one fills it from its own preco, so 4500
  // reaches this text as "4500 reais".
  write("templates/nota.yaml", "objects:\n  - name: Nota\n    components: [{type: Text, text: \"${texto}\"}]\n");
  // The first use leaves out cor and takes the default; the second gives its own. Alvo1 and Alvo2
  // exist so that the button targets, put together from n, have objects to find.
  write("Cidade.yaml", R"(objects:
  - name: Alvo1
  - name: Alvo2
  - name: Vitrine
    children:
      - template: templates/oferta.yaml
        with: {n: 1, preco: 4500, posicao: [1, 2, 3], op: Active, ligado: false}
      - template: templates/oferta.yaml
        with: {n: 2, preco: 30, posicao: [4, 5, 6], op: Active, ligado: true, cor: [1, 0, 0]}
        children:
          - name: Extra
)");
  world.loadScene("Cidade");
  const auto& first = at("Vitrine/Oferta1");
  const auto& second = at("Vitrine/Oferta2");
  EXPECT_EQ(first.transform().localPosition(), (vg::Vec3{1, 2, 3}));
  EXPECT_EQ(second.transform().localPosition(), (vg::Vec3{4, 5, 6}));
  // The last three characters are the escaped mark kept as text, not a parameter that was missed.
  EXPECT_EQ(first.getComponent<vg::Text>()->text, "R$ 4500 ${n}");
  EXPECT_EQ(first.getComponent<vg::Text>()->fontSize, 4500);
  EXPECT_EQ(second.getComponent<vg::Text>()->text, "R$ 30 ${n}");
  EXPECT_EQ(first.getComponent<vg::Text>()->color.g, 1);  // the default
  EXPECT_EQ(second.getComponent<vg::Text>()->color.g, 0);
  const auto& binding = second.getComponent<vg::Button>()->onClick.sceneBindings().at(0);
  // "Alvo${n}" with n 2 becomes Alvo2, and the binding holds that very object.
  EXPECT_EQ(binding.target.get(), &at("Alvo2"));
  ASSERT_NE(binding.objectOperation, nullptr);
  // "GameObject.Set${op}" with op Active gives GameObject.SetActive; the operation's name comes
  // without its class.
  EXPECT_EQ(binding.objectOperation->name, "SetActive");
  // The template writes "${ligado}" in quotes, yet the value arrives as a boolean: std::get<bool>
  // would throw if it were held as text.
  EXPECT_EQ(std::get<bool>(binding.argument), true);
  EXPECT_EQ(std::get<bool>(first.getComponent<vg::Button>()->onClick.sceneBindings().at(0).argument), false);
  EXPECT_EQ(at("Vitrine/Oferta1/Nota").getComponent<vg::Text>()->text, "4500 reais");
  EXPECT_EQ(at("Vitrine/Oferta2/Nota").getComponent<vg::Text>()->text, "30 reais");
  // The use's own children go after the template's.
  ASSERT_EQ(second.children().size(), 2u);
  // Index 0 is Nota, from the template. The size is asserted first because reading index 1 of a
  // shorter list would be undefined.
  EXPECT_EQ(second.children()[1]->name(), "Extra");
  EXPECT_EQ(first.children().size(), 1u);
}

TEST_F(SceneTemplates, FaultsAreNamedAtTheTemplateAndAtEveryUse) {
  write("templates/ruim.yaml", "objects:\n  - name: R${n}\n    components:\n      - {type: Text, fontSize: grande}\n");
  // Passes its own n on under the same name, which gives a fault with two uses to name.
  write("templates/capa.yaml", "objects:\n  - template: templates/ruim.yaml\n    with: {n: \"${n}\"}\n");
  write("templates/a.yaml", "objects:\n  - template: templates/b.yaml\n");
  // Closes the circle a, b, a. The fault is expected in this file, at the use that comes back to
  // a.
  write("templates/b.yaml", "objects:\n  - template: templates/a.yaml\n");
  write("templates/eu.yaml", "objects:\n  - name: X\n    children:\n      - template: templates/eu.yaml\n");
  write("templates/texto.yaml", "objects:\n  - name: T\n    components: [{type: Text, text: \"valor ${v}\"}]\n");
  write("templates/padrao.yaml", "defaults: {sobra: 1}\nobjects:\n  - name: P\n");
  write("templates/dois.yaml", "objects:\n  - name: Um\n  - name: Dois\n");
  // It has a key, but not the value key that a field's file must give.
  write("parts/valor.yaml", "outra: 1\n");
  struct Case {
    const char* what;
    const char* scene;
    // Each must appear somewhere in the message; their order is not checked.
    std::vector<std::string> fragments;
  };
  const Case cases[] = {
      {"a bad value in the template: its line and the use's",
       "objects:\n  - name: A\n    children:\n      - template: templates/ruim.yaml\n        with: {n: 1}\n",
       {"templates/ruim.yaml:4: object \"A/R1\", component Text, field \"fontSize\": expected a whole number",
        "(in the template used at ", "Cidade.yaml:4)"}},
      {"through a template that uses it: every use",
       "objects:\n  - template: templates/capa.yaml\n    with: {n: 7}\n",
       {"templates/ruim.yaml:4: object \"R7\"", "used at ", "templates/capa.yaml:2, used at ", "Cidade.yaml:2)"}},
      {"a bad value given by the use: the use's line",
       "objects:\n  - template: templates/texto.yaml\n    with: {v: [1, 2]}\n",
       {"templates/texto.yaml:3:", "parameter \"v\" is not a plain value"}},
      {"a template that uses itself", "objects:\n  - template: templates/eu.yaml\n",
       {"\"templates/eu.yaml\" uses itself (templates/eu.yaml -> templates/eu.yaml)"}},
      {"two templates that use each other", "objects:\n  - template: templates/a.yaml\n",
       {"templates/b.yaml:2:", "uses itself (templates/a.yaml -> templates/b.yaml -> templates/a.yaml)"}},
      {"a missing parameter", "objects:\n  - name: A\n  - template: templates/ruim.yaml\n",
       {"Cidade.yaml:3:", "templates/ruim.yaml needs the parameter \"n\""}},
      {"an unknown parameter", "objects:\n  - template: templates/ruim.yaml\n    with: {n: 1, m: 2}\n",
       {"Cidade.yaml:3:", "templates/ruim.yaml has no parameter \"m\" (its parameters: n)"}},
      {"a default the template never uses", "objects:\n  - template: templates/padrao.yaml\n",
       {"templates/padrao.yaml:1:", "a default for \"sobra\", which the template never uses"}},
      {"a template outside the scene's folder", "objects:\n  - template: ../fora.yaml\n",
       {"Cidade.yaml:2:", "\"../fora.yaml\" must be a .yaml file inside the scene's folder"}},
      {"an absolute template path", "objects:\n  - template: /etc/fora.yaml\n",
       {"must be a .yaml file inside the scene's folder"}},
      {"a template file that is not there", "objects:\n  - template: templates/nada.yaml\n",
       {"Cidade.yaml:2:", "cannot read the template"}},
      {"children for a template of two objects",
       "objects:\n  - template: templates/dois.yaml\n    children:\n      - name: C\n",
       {"Cidade.yaml:4:", "children given with a template go under its one object, but it makes 2"}},
      {"a key a use does not have", "objects:\n  - template: templates/dois.yaml\n    name: X\n",
       {"Cidade.yaml:3:", "a template's use has \"template\", \"with\" and \"children\" only"}},
      {"a field's value file without its value",
       "objects:\n  - name: A\n    components: [{type: Text, text: {include: parts/valor.yaml}}]\n",
       {"parts/valor.yaml:1: object \"A\", component Text, field \"text\": unknown key \"outra\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string message = errorOf(c.scene);
    // A scene that loads ends the whole test here, so the cases after it do not run; a wrong
    // fragment below lets them go on.
    ASSERT_FALSE(message.empty()) << "loaded";
    for (const std::string& f : c.fragments) EXPECT_NE(message.find(f), std::string::npos) << message;
    // Objects made before the fault was met must be gone too, or the next case would start on top
    // of them.
    EXPECT_TRUE(world.objects().empty()) << "a refused scene leaves no objects behind";
  }
}

TEST_F(SceneTemplates, AFieldsValueComesFromItsFile) {
  write("parts/titulo.yaml", "# generated\nvalue: \"BEM-VINDO\"\n");
  write("Cidade.yaml", "objects:\n  - name: A\n    components: [{type: Text, text: {include: parts/titulo.yaml}}]\n");
  std::vector<vg::SceneFileRead> reads;
  // The name is ignored because this test has one scene. The list is filled during the load, so it
  // must outlive it.
  world.setSceneSource([&](vg::World& w, const std::string&) { vg::buildSceneFile(w, dir / "Cidade.yaml", &reads); });
  world.loadScene("Cidade");
  EXPECT_EQ(at("A").getComponent<vg::Text>()->text, "BEM-VINDO");
  // The scene file comes first and the value's file second. The second entry also says which
  // object, component and field asked for it, checked below.
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[1].file, dir / "parts/titulo.yaml");
  EXPECT_EQ(reads[1].object, "A");
  EXPECT_EQ(reads[1].component, "Text");
  EXPECT_EQ(reads[1].field, "text");
}

}  // namespace
