#pragma once
// Scene files: the objects of a scene, their tags, transforms, components and fields, the
// references between them and the operations their buttons call, in YAML. Loading checks
// everything and stops at the first fault with the file, line, object and field.
#include <filesystem>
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

// Builds the objects described by `text` into `world` (which is loading a scene).
// `fileName` names the text in error messages; parts and templates are found beside it.
// `reads`, when given, gets every file the scene uses, in the order of use (a file is
// parsed once however often it is used).
void buildScene(World& world, std::string_view text, const std::string& fileName,
                std::vector<SceneFileRead>* reads = nullptr);
void buildSceneFile(World& world, const std::filesystem::path& file, std::vector<SceneFileRead>* reads = nullptr);

// Scene names are plain words ("Cidade", "MenuPrincipal"); they map to <dir>/<name>.yaml.
bool isValidSceneName(std::string_view name);
std::filesystem::path scenePath(const std::filesystem::path& dir, std::string_view name);
World::SceneSource sceneSourceFromDirectory(std::filesystem::path dir);

}  // namespace vg
