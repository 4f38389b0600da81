#pragma once
// The command line's checks before anything starts: a flag that is not one (with the one
// meant), flags that cannot go together, an assets folder that is not one, a scene that
// does not exist (with the ones that do). Each answer is the line to print.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The known flag nearest to `given`, when it is near enough to be a slip of the keys
// ("--sceen" for "--scene"); none otherwise.
std::optional<std::string> nearestFlag(std::string_view given, const std::vector<std::string>& known);

// What was given on the command line, as far as the combinations go.
struct GivenFlags {
  bool headless = false;    // --headless
  bool memorySave = false;  // --memory-save
  bool save = false;        // --save PATH
  bool screenshot = false;  // --screenshot FILE
  bool frames = false;      // --frames N
  bool inspector = false;   // --inspector
  bool record = false;      // --record FILE
  bool display = false;     // a display to open the window on
};
// Empty when the flags go together; else why they do not, naming them.
std::string refusedCombination(const GivenFlags& f);

// The scenes of an assets folder: the names of its scenes/*.yaml, sorted.
std::vector<std::string> sceneNames(const std::filesystem::path& assets);
// Empty when `assets` holds scenes/ and `scene` (if given) is one of them; else the error.
std::string assetsProblem(const std::filesystem::path& assets, const std::string& scene);

}  // namespace app
