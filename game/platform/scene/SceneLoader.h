#pragma once
// Scene files: the objects of a scene, their tags, transforms, components and fields, the
// references between them and the operations their buttons call, in YAML. Loading checks
// everything and stops at the first fault with the file, line, object and field.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/platform/World.h"

namespace vg {

class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file the loader read for a scene: the scene itself, a part, a template, or the file a
// field's value was taken from ({include: FILE}: then also where that value went).
struct SceneFileRead {
  std::filesystem::path file;
  std::string object, component, field;  // empty but for a field's value
};

// The scene files of one run, each read and parsed once: the check of every scene at start
// and the loads after it (a restart too) build from the same parsed text. The files are
// taken not to change while the game runs.
class SceneFiles {
 public:
  struct Parsed;
  SceneFiles();
  ~SceneFiles();
  SceneFiles(const SceneFiles&) = delete;
  SceneFiles& operator=(const SceneFiles&) = delete;
  // The file parsed, or null when it is no regular file of a bounded size that can be read
  // (`why` then says why); throws SceneError ("file:line: what") on text that is not YAML.
  const Parsed* find(const std::filesystem::path& file, std::string* why = nullptr);
  // How many files were read and parsed so far.
  std::size_t parses() const { return files_.size(); }
  // Reads and parses every .yaml file under `dir` at once, on several threads, for the loads
  // to find ready; a file that cannot be read or is not YAML says so when a load asks for it,
  // as it would have unparsed. Files already there are left as they are.
  void parseAhead(const std::filesystem::path& dir);

 private:
  // A file's parse, or why it could not be had (then `why` for a file that cannot be read,
  // `error` for text that is not YAML).
  struct Entry {
    std::unique_ptr<Parsed> parsed;
    std::string why;
    std::string error;
  };
  static Entry load(const std::filesystem::path& file);
  std::map<std::string, Entry> files_;
};

// No scene grows past this many objects once its parts and templates are put in: parts that
// include each other many times over would otherwise fill the memory.
constexpr std::size_t kMaxSceneObjects = 50000;

struct SceneBuildOptions {
  std::vector<SceneFileRead>* reads = nullptr;  // see buildScene
  SceneFiles* files = nullptr;                  // parsed files to share; none: parsed for this build
  std::size_t maxObjects = kMaxSceneObjects;
};

// Builds the objects described by `text` into `world` (which is loading a scene).
// `fileName` names the text in error messages; parts and templates are found beside it.
// `reads`, when given, gets every file the scene uses, in the order of use (a file is
// parsed once however often it is used).
void buildScene(World& world, std::string_view text, const std::string& fileName,
                std::vector<SceneFileRead>* reads = nullptr);
void buildSceneFile(World& world, const std::filesystem::path& file, std::vector<SceneFileRead>* reads = nullptr);
// The same with every choice. A load also stops with an error once a stop was asked for
// (vg::stopRequested), between two objects.
void buildScene(World& world, std::string_view text, const std::string& fileName, const SceneBuildOptions& options);
void buildSceneFile(World& world, const std::filesystem::path& file, const SceneBuildOptions& options);

// Scene names are plain words ("Cidade", "MenuPrincipal"); they map to <dir>/<name>.yaml.
bool isValidSceneName(std::string_view name);
std::filesystem::path scenePath(const std::filesystem::path& dir, std::string_view name);
// Builds the scenes of `dir`; with `files`, every build shares its parsed files.
World::SceneSource sceneSourceFromDirectory(std::filesystem::path dir, std::shared_ptr<SceneFiles> files = nullptr);

}  // namespace vg
