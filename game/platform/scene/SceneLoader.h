#pragma once
// Scene files: the objects of a scene, their tags, transforms, components and fields, the
// references between them and the operations their buttons call, in YAML. Loading checks
// everything and stops at the first fault with the file, line, object and field.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/platform/World.h"

namespace vg {

class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Builds the objects described by `text` into `world` (which is loading a scene).
// `fileName` names the text in error messages.
void buildScene(World& world, std::string_view text, const std::string& fileName);
void buildSceneFile(World& world, const std::filesystem::path& file);

// Scene names are plain words ("Cidade", "MenuPrincipal"); they map to <dir>/<name>.yaml.
bool isValidSceneName(std::string_view name);
std::filesystem::path scenePath(const std::filesystem::path& dir, std::string_view name);
World::SceneSource sceneSourceFromDirectory(std::filesystem::path dir);

}  // namespace vg
