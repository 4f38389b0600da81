// The wheels' and the cube maps' texture fields of the default city, each with a typo: the
// city does not load, and the fault names the file and line, the object, the component and
// the field. A texture of the wrong kind (a flat one for a cube map) is such a typo too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/SceneFixture.h"

namespace {

namespace fs = std::filesystem;

// The city's scenes in a folder of their own, with the first `from` in `file` written `to`;
// `line` is where it stands, so the expected place follows the city's files as they grow.
fs::path cityWith(const std::string& file, const std::string& from, const std::string& to, int& line) {
  const fs::path dir = fs::temp_directory_path() / ("viagora-textures-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(fs::path(VIAGORA_SOURCE_ASSETS) / "scenes", dir, fs::copy_options::recursive);
  std::ifstream in(dir / file);
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::string yaml = text.str();
  const auto at = yaml.find(from);
  if (at == std::string::npos) {
    ADD_FAILURE() << file << " no longer holds " << from;
    return dir;
  }
  line = 1 + static_cast<int>(std::count(yaml.begin(), yaml.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  yaml.replace(at, from.size(), to);
  std::ofstream(dir / file) << yaml;
  return dir;
}

class TextureFieldsTest : public SceneFixture {
 protected:
  ~TextureFieldsTest() override { fs::remove_all(dir_); }
  // The load's fault, or "" when the city loads; `line` is where the change was written.
  std::string loadCity(const std::string& file, const std::string& from, const std::string& to, int& line) {
    dir_ = cityWith(file, from, to, line);
    world.setSceneSource(vg::sceneSourceFromDirectory(dir_));
    try {
      load("Cidade");
      frames(1);
    } catch (const vg::SceneError& e) {
      return e.what();
    }
    return "";
  }
  fs::path dir_;
};

TEST_F(TextureFieldsTest, ATypoInACheckedTextureFieldStopsTheCityNamingWhereItIs) {
  struct Case {
    const char* file;
    const char* from;
    const char* to;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {"parts/carro.yaml", "RodaLimpa: pneu_limpo", "RodaLimpa: pneu_limpx",
       {"object \"CarroJogador\"", "component Vehicle_Functions", "field \"RodaLimpa\"",
        "\"pneu_limpx\" is not one of", "\"pneu_sujo\""}},
      {"parts/empregos.yaml", "DiaCube: ceu_dia_cubo", "DiaCube: ceu_dia_cuba",
       {"object \"Empregos/Caminhao\"", "component SistemaDeCaminhao", "field \"DiaCube\"",
        "\"ceu_dia_cuba\" is not one of", "\"ceu_noite_cubo\""}},
      // A flat texture where a cube map belongs, in the template of every job vehicle.
      {"templates/veiculo_emprego.yaml", "bakedTexture: ceu_dia_cubo", "bakedTexture: pneu_limpo",
       {"component ReflectionProbe", "field \"bakedTexture\"",
        "\"pneu_limpo\" is not one of"}},
      {"parts/carro.yaml", "RodaSuja: pneu_sujo", "RodaSuja: pneu_suj",
       {"component Vehicle_Wheel", "field \"RodaSuja\"", "\"pneu_suj\" is not one of"}},
      {"parts/carro.yaml", "NoiteCube: ceu_noite_cubo", "NoiteCube: ceu_noite",
       {"object \"CarroJogador\"", "component Vehicle_Functions", "field \"NoiteCube\"",
        "\"ceu_noite\" is not one of"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    int line = 0;
    const std::string error = loadCity(c.file, c.from, c.to, line);
    const std::string file = fs::path(c.file).filename().string();
    EXPECT_NE(error.find(file + ":" + std::to_string(line) + ":"), std::string::npos) << error;
    for (const std::string& part : c.said) EXPECT_NE(error.find(part), std::string::npos) << part << " in: " << error;
  }
}

}  // namespace
