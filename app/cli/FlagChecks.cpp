/*
 * Turns command line input and the assets folder into answers for the caller to print, keeping no
 * state between calls. An empty string from refusedCombination or assetsProblem means no problem,
 * and an empty optional from nearestFlag means no close match. assetsProblem takes its names from
 * sceneNames, so the test for a scene and the list in its message rest on the same reading of the
 * folder.
 */
#include "app/cli/FlagChecks.h"

#include <algorithm>
#include <numeric>

#include "game/platform/scene/SceneLoader.h"

namespace app {

namespace {

// Counts the one-character inserts, deletes and replacements that turn `a` into `b`, with one row
// in place of the whole table. When step i begins, row[j] holds the cost for the first i - 1
// characters of `a` against the first j of `b`.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Read before it is overwritten, since the next column needs it as its diagonal.
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

// Window-only flags that a run without a window would pass over.
struct WindowFlag {
  bool GivenFlags::*given;
  const char* name;
  const char* does;
};
constexpr WindowFlag kWindowFlags[] = {
    {&GivenFlags::screenshot, "--screenshot", "writes a picture of the window"},
    {&GivenFlags::frames, "--frames", "counts the window's frames"},
    {&GivenFlags::inspector, "--inspector", "opens the window's inspector"},
    {&GivenFlags::record, "--record", "records a session played in the window"},
};

}  // namespace

// For "--sceen" the limit is max(2, 7 / 3) = 2, and "--scene" is two replacements away, so it is
// offered. On equal distances the earlier entry of `known` stays.
std::optional<std::string> nearestFlag(std::string_view given, const std::vector<std::string>& known) {
  std::optional<std::string> best;
  std::size_t bestDistance = 0;
  for (const std::string& k : known) {
    const std::size_t d = editDistance(given, k);
    if (!best || d < bestDistance) {
      best = k;
      bestDistance = d;
    }
  }
  // A slip is a few keys; further off it is some other word.
  if (!best || bestDistance > std::max<std::size_t>(2, given.size() / 3)) return std::nullopt;
  return best;
}

std::string refusedCombination(const GivenFlags& f) {
  if (f.memorySave && f.save)
    return "--memory-save keeps the save in memory only, --save names a file to keep it in: give one of them";
  // Only the first given flag in table order is reported. Headless is tested before the display,
  // so a headless run is never told about a missing display.
  for (const WindowFlag& w : kWindowFlags) {
    if (!(f.*w.given)) continue;
    if (f.headless) return std::string(w.name) + " " + w.does + ", and --headless opens none";
    if (!f.display) return std::string(w.name) + " " + w.does + ", and there is no display to open it on";
  }
  return {};
}

std::vector<std::string> sceneNames(const std::filesystem::path& assets) {
  std::vector<std::string> names;
  std::error_code ec;
  // Passing `ec` makes a folder that cannot be opened an empty range, so the result is an empty
  // list.
  for (const auto& e : std::filesystem::directory_iterator(assets / "scenes", ec))
    if (e.is_regular_file() && e.path().extension() == ".yaml") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string assetsProblem(const std::filesystem::path& assets, const std::string& scene) {
  std::error_code ec;
  if (!std::filesystem::is_directory(assets / "scenes", ec))
    return "the assets folder " + assets.string() + " holds no scenes/ folder (give the folder with --assets DIR)";
  if (scene.empty()) return {};
  const std::vector<std::string> names = sceneNames(assets);
  if (std::find(names.begin(), names.end(), scene) != names.end()) return {};
  std::string list;
  for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
  // A part (parts/carro) is a file of a scene, never one to start in.
  const std::string what = vg::isValidSceneName(scene) ? "there is no scene " + scene + " in " + (assets / "scenes").string()
                                                       : "\"" + scene + "\" is not a scene: a scene is named by a plain word, and a part of a scene is not one";
  return what + "; the scenes are: " + (list.empty() ? "(none)" : list);
}

}  // namespace app
