// What a script reads and sets of a scene: fields of every kind through the reflection, the
// transform, components switched on and off, audio, the render settings and the save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless/ScriptRunner.h"

namespace {

namespace fs = std::filesystem;

// Runs short scripts against one fixed scene and checks the exit code and the printed text. The
// constructor writes the scene; run() opens a new session on it, plays the script and returns the
// code, leaving what was printed in out. Changes to the scene thus end with each run, but statics
// belong to the process and are reset by hand. Expected values in the tests lean on the numbers in
// the scene, so the two must change together.
class ScriptFields : public ::testing::Test {
 protected:
  ScriptFields() {
    // The folder serves as the assets folder, and the start scene Campo is found under scenes in
    // it.
    fs::create_directories(dir / "scenes");
    // Values that tests count on: Carro has two audio sources, of which motor starts by itself and
    // buzina does not. Placa has a rectangle but no Canvas above it, so it has no place on the
    // screen. Aviso hangs under a Canvas with anchors and pivot at the top left, so its rectangle
    // is (0, 0, 200, 50).
    std::ofstream(dir / "scenes" / "Campo.yaml") << R"(
objects:
  - name: Assets
    children:
      - name: Vermelho
        components:
          - {type: Material, color: [1, 0, 0, 1]}
  - name: Carro
    layer: 8
    scale: [2, 2, 2]
    components:
      - {type: Renderer, material: Assets/Vermelho}
      - {type: AudioSource, clip: motor, loop: true, playOnAwake: true}
      - {type: AudioSource, clip: buzina}
  - name: Linha
    components:
      - {type: LineRenderer, points: [[0, 0, 0], [1, 2, 3]]}
  - name: Transito
    components:
      - {type: TrafficManager, carCount: 0, keepClearOf: [Carro]}
  - name: Placa
    components:
      - {type: RectTransform, sizeDelta: [100, 30]}
      - {type: Text, text: "Bom dia"}
  - name: Tela
    components: [{type: Canvas}]
    children:
      - name: Aviso
        components:
          - {type: RectTransform, anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], sizeDelta: [200, 50]}
          - {type: Text, text: "Aviso"}
  - name: GPS
    components:
      - type: GPS
        playerReal: Carro
        playerIcone: Carro
        points:
          - {origin: 0, neighbours: [1], position: [0, 0, 0], weight: 0}
          - {origin: 1, neighbours: [0], position: [10, 0, 0], weight: 2}
)";
  }
  ~ScriptFields() override { fs::remove_all(dir); }
  // Takes the script's text itself; f.vgs is just the name that messages give it.
  int run(const std::string& script) {
    // Emptied first, so out holds the last run alone and a message from an earlier script cannot
    // satisfy a later check.
    out.str("");
    app::SessionOptions options;
    options.assets = dir;
    options.startScene = "Campo";
    app::Session session(options);
    app::ScriptRunner runner(session, out, 60);
    const int code = runner.run(script, "f.vgs");
    // Without this, a script that sets the balance to 250 or Carro3Float to 1 would hand those
    // values to the next run.
    session.registry().resetAllStatics();  // the balance and statics are the process's
    return code;
  }
  fs::path dir = fs::temp_directory_path() / ("viagora-fields-" + std::to_string(::getpid()));
  std::ostringstream out;
};

// Each kind of field is read, compared, set and read back as a script writes it.
TEST_F(ScriptFields, EveryKindOfFieldIsReadAndSet) {
  // Each entry, up to its comma, is one script with a session of its own, so later entries see the
  // scene's first values again. Within an entry the lines build on each other: setting points to a
  // bare 5 5 5 leaves a list of one point, and setting keepClearOf to Carro Placa leaves two
  // objects, so [1] is Placa and the list no longer equals [Carro].
  const char* cases[] = {
      // numbers, booleans, texts
      "expect field Carro AudioSource.volume == 1\nset field Carro AudioSource.volume 0.5\n"
      "expect field Carro AudioSource.volume < 0.6\nexpect field Carro AudioSource.loop == true\n"
      "set field Carro AudioSource.loop false\nexpect field Carro AudioSource.loop == false\n",
      "expect field Placa Text.text == \"Bom dia\"\nset field Placa Text.text \"Boa noite\"\nexpect text Placa \"Boa noite\"\n",
      // vectors and colours, whole and by part; a colour of three takes alpha 1
      "expect field Placa RectTransform.sizeDelta == 100 30\nexpect field Placa RectTransform.sizeDelta.x > 99\n"
      "expect field Assets/Vermelho Material.color == 1 0 0 1\nexpect field Assets/Vermelho Material.color.g == 0\n"
      "set field Assets/Vermelho Material.color 0 0 1\nexpect field Assets/Vermelho Material.color == 0 0 1 1\n",
      // lists of values: whole (as dump writes them, or bare), by index, by length
      "expect field Linha LineRenderer.points == [0 0 0, 1 2 3]\nexpect field Linha LineRenderer.points.length == 2\n"
      "expect field Linha LineRenderer.points[1] == 1 2 3\nexpect field Linha LineRenderer.points[1].y == 2\n"
      "set field Linha LineRenderer.points 5 5 5\nexpect field Linha LineRenderer.points == 5 5 5\n"
      "set field Linha LineRenderer.points []\nexpect field Linha LineRenderer.points.length == 0\n",
      // lists of records and the lists inside them
      "expect field GPS GPS.points.length == 2\nexpect field GPS GPS.points[1].weight == 2\n"
      "expect field GPS GPS.points[1].position == 10 0 0\nexpect field GPS GPS.points[0].neighbours == [1]\n"
      "set field GPS GPS.points[1].weight 5\nexpect field GPS GPS.points[1].weight == 5\n",
      // references as object paths
      "expect field Carro Renderer.material == Assets/Vermelho\nexpect field GPS GPS.playerReal == Carro\n"
      "set field Carro Renderer.material none\nexpect field Carro Renderer.material == none\n"
      "expect field Transito TrafficManager.keepClearOf == [Carro]\n"
      "set field Transito TrafficManager.keepClearOf Carro Placa\nexpect field Transito TrafficManager.keepClearOf[1] == Placa\n"
      "expect field Transito TrafficManager.keepClearOf != [Carro]\n",
  };
  // The printed text is added when the codes differ, and it names the line that failed.
  for (const char* script : cases) EXPECT_EQ(run(script), app::ScriptRunner::kPassed) << out.str();
}

TEST_F(ScriptFields, TransformComponentsAudioAndRender) {
  // All in one script, so a line that fails hides the ones after it. Some lines need earlier ones:
  // Carro starts unturned, so turning it by 90 reads back as 0 90 0, and it is silent after Stop
  // because its second source was never started. The fog colour is set with three numbers and
  // reads back with alpha 1.
  EXPECT_EQ(run("expect layer Carro == 8\nexpect scale Carro 2 2 2\nrotate Carro 0 90 0\nexpect euler Carro 0 90 0\n"
                "disable Carro Renderer\nexpect disabled Carro Renderer\nenable Carro Renderer\nexpect enabled Carro Renderer\n"
                "expect playing Carro motor\ncall Carro AudioSource.Stop\nexpect silent Carro\n"
                "expect render fog == true\nset render fogDensity 0.01\nexpect render fogDensity == 0.01\n"
                "set render fogColor 1 0 0\nexpect render fogColor == 1 0 0 1\n"
                "set render skybox Assets/Vermelho\nexpect render skybox == Assets/Vermelho\n"
                "set balance 250\nexpect balance == 250\nset static Carro3Float 1\nexpect static Carro3Float == 1\n"),
            app::ScriptRunner::kPassed)
      << out.str();
}

// The save is committed on the frames played: at the first frame with changes, then at most
// once every quarter of a second of them, so the same script sees the same writes.
TEST_F(ScriptFields, StoreWritesFollowTheFramesPlayed) {
  // Two frames without a change write nothing. The first change is written on the next frame. The
  // second comes one frame after that write, inside the quarter second, so it stays unwritten
  // until the wait of 0.3 has passed it.
  EXPECT_EQ(run("mark store\nframes 2\nexpect store unwritten\nstore set Conta int 1\nframes 1\nexpect store written\n"
                "mark store\nstore set Conta int 2\nframes 1\nexpect store unwritten\nwait 0.3\nexpect store written\n"),
            app::ScriptRunner::kPassed)
      << out.str();
  EXPECT_EQ(run("store set Conta int 1\nframes 1\nmark store\nframes 30\nexpect store written\n"),
            app::ScriptRunner::kExpectationFailed);
  EXPECT_NE(out.str().find("FAILED f.vgs:5: the save was not written since the mark"), std::string::npos) << out.str();
}

TEST_F(ScriptFields, DumpShowsEveryFieldAsAScriptWritesIt) {
  // Both dumps go into the same output, so the pieces below are looked for in one text. It is
  // asserted because after a failed run they would all be reported missing.
  ASSERT_EQ(run("dump Carro\ndump GPS\n"), app::ScriptRunner::kPassed) << out.str();
  // Texts come in quotes, references as bare paths and vectors as bare numbers, the forms the
  // expect lines use. The last piece breaks off inside the second record, so the rest of that
  // record is not checked here.
  for (const char* line : {"Carro  tag Untagged, layer 8", "position 0 0 0, euler 0 0 0, scale 2 2 2",
                           "Renderer.material = Assets/Vermelho", "AudioSource.clip = \"motor\"", "AudioSource.loop = true",
                           "GPS.points = [{origin: 0, neighbours: [1], position: 0 0 0, weight: 0}, {origin: 1"})
    EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
}

// What cannot be read or set stops the run on its line and says why.
TEST_F(ScriptFields, FaultsNameTheFieldAndWhy) {
  // kBadScript goes with words that do not suit the kind of field: a text for a number, an order
  // between colours, a part x of a plain number, one value for a list of records.
  // kExpectationFailed goes with a scene that lacks what is named or holds another value. The
  // layer case fails because 8 > 8 is false, the Aviso case because its height is 50 and not 60.
  const struct {
    const char* script;
    int code;
    const char* message;
  } cases[] = {
      {"expect field Carro AudioSource.nada == 1\n", app::ScriptRunner::kExpectationFailed,
       "AudioSource.nada on \"Carro\": there is no field \"nada\""},
      {"expect field Linha LineRenderer.points[5] == 1 2 3\n", app::ScriptRunner::kExpectationFailed,
       "points has 2 items; [5] is not one of them"},
      {"set field Carro AudioSource.volume alto\n", app::ScriptRunner::kBadScript, "\"alto\" is not a number"},
      {"expect field Assets/Vermelho Material.color < 1 0 0 1\n", app::ScriptRunner::kBadScript, "compare it with == or !="},
      {"expect field Assets/Vermelho Material.color == 0 0 0 1\n", app::ScriptRunner::kExpectationFailed,
       "Material.color on \"Assets/Vermelho\" is 1 0 0 1, expected == 0 0 0 1"},
      {"set field Carro Renderer.material Placa\n", app::ScriptRunner::kExpectationFailed, "\"Placa\" has no Material"},
      {"expect field GPS GPS.points[0].weight.x == 1\n", app::ScriptRunner::kBadScript, "has no part \"x\""},
      {"set field GPS GPS.points 1\n", app::ScriptRunner::kBadScript, "one field at a time"},
      {"expect playing Carro buzina\n", app::ScriptRunner::kExpectationFailed, "\"Carro\" plays \"motor\", not \"buzina\""},
      {"expect render nevoa == 1\n", app::ScriptRunner::kExpectationFailed, "there is no field \"nevoa\""},
      {"enable Carro Nada\n", app::ScriptRunner::kExpectationFailed, "\"Carro\" has no Nada component"},
      {"expect layer Carro > 8\n", app::ScriptRunner::kExpectationFailed, "the layer of \"Carro\" is 8, expected > 8"},
      {"expect rect Placa 0 0 100 30\n", app::ScriptRunner::kExpectationFailed, "\"Placa\" is not laid out on the screen"},
      {"expect rect Tela/Aviso 0 0 200 60\n", app::ScriptRunner::kExpectationFailed,
       "the rectangle of \"Tela/Aviso\" is (0, 0, 200, 50), expected (0, 0, 200, 60)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.script), c.code) << c.script << out.str();
    EXPECT_NE(out.str().find(std::string("FAILED f.vgs:1: ") ), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(c.message), std::string::npos) << c.script << out.str();
  }
}

}  // namespace
