/*
 * Rebuilds a scene's GPS waypoints and writes them back into the scene's text. bakeGpsScene loads
 * the scene into a temporary world, takes the records from its baker, then looks through the scene
 * file and its included parts for the one that holds the GPS line. withBakedPoints edits that text
 * by line and indentation instead of parsing and printing the YAML, so comments and layout outside
 * the points block survive. The new text is complete before the temporary file is opened.
 */
#include "app/tools/BakeGps.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "game/GameClasses.h"
#include "game/platform/GameObject.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"
#include "game/platform/nav/WaypointBaker.h"
#include "game/platform/scene/SceneLoader.h"

namespace app {
namespace {

std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A final newline adds no empty line here, and withBakedPoints ends every line with one, so the
// text gains no blank line at each bake.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Only spaces count as indentation. The -1 lets callers keep blank lines inside a block instead of
// taking them for its end.
int indentOf(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  return first == std::string::npos ? -1 : static_cast<int>(first);  // -1: blank
}

std::string number(float v) {
  std::ostringstream s;
  s.precision(9);  // enough to read back the same float
  s << v;
  return s.str();
}

// One YAML flow mapping on a single line, which lets withBakedPoints add a waypoint as one list
// item. A point without neighbours gets [].
std::string record(const vg::WaypointRecord& p) {
  std::ostringstream s;
  s << "{origin: " << p.origin << ", neighbours: [";
  for (std::size_t i = 0; i < p.neighbours.size(); ++i) s << (i ? ", " : "") << p.neighbours[i];
  s << "], position: [" << number(p.position.x) << ", " << number(p.position.y) << ", " << number(p.position.z)
    << "], weight: " << p.weight << "}";
  return s.str();
}

// The scene file and every part it includes, in the order the loader reads them.
void collectFiles(const std::filesystem::path& file, const std::filesystem::path& baseDir,
                  std::vector<std::filesystem::path>& out, int depth) {
  // The scene itself is depth 0, so eight levels of parts may lie below it. This also ends the
  // recursion when parts include each other in a circle.
  if (depth > 8) throw std::runtime_error(file.string() + ": parts include each other too deeply");
  out.push_back(file);
  // The captured path stops at a quote, a space or a comment sign. It is joined to the scene's
  // directory even when the line stands in a nested part.
  static const std::regex include(R"re(^\s*-\s*include:\s*"?([^"\s#]+)"?)re");
  for (const std::string& line : linesOf(readText(file))) {
    std::smatch m;
    if (std::regex_search(line, m, include)) collectFiles(baseDir / m[1].str(), baseDir, out, depth + 1);
  }
}

bool isGpsLine(const std::string& line) {
  static const std::regex gps(R"(^\s*-\s*type:\s*GPS\s*(#.*)?$)");
  return std::regex_match(line, gps);
}

}  // namespace

// Replaces the points block of the text's single GPS component, or adds one. While gpsLine equals
// lines.size(), no component has been found yet.
std::string withBakedPoints(const std::string& text, const std::vector<vg::WaypointRecord>& points) {
  std::vector<std::string> lines = linesOf(text);
  std::size_t gpsLine = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!isGpsLine(lines[i])) continue;
    if (gpsLine != lines.size()) throw std::runtime_error("more than one GPS component");
    gpsLine = i;
  }
  if (gpsLine == lines.size()) throw std::runtime_error("no GPS component");
  // The component's keys sit two columns right of its dash.
  const int keyIndent = static_cast<int>(lines[gpsLine].find('-')) + 2;
  // For "  - type: GPS" the dash is at column 2 and the keys at column 4, so the component ends
  // before the next non-blank line indented less than 4.
  std::size_t end = gpsLine + 1;
  while (end < lines.size() && (indentOf(lines[end]) < 0 || indentOf(lines[end]) >= keyIndent)) ++end;

  const std::string key(static_cast<std::size_t>(keyIndent), ' ');
  std::vector<std::string> block{key + "points:"};
  for (const vg::WaypointRecord& p : points) block.push_back(key + "  - " + record(p));
  // A bare "points:" would read as null in YAML, so an empty bake writes an explicit empty list.
  if (points.empty()) block.front() += " []";

  std::size_t from = end, to = end;  // without a points key the block goes at the end
  // Only a points key at the component's own key column counts; one nested deeper belongs to some
  // other value.
  for (std::size_t i = gpsLine + 1; i < end; ++i) {
    if (indentOf(lines[i]) != keyIndent || lines[i].compare(static_cast<std::size_t>(keyIndent), 7, "points:") != 0)
      continue;
    from = i;
    to = i + 1;
    // YAML lets a list's dashes stand in the same column as their key, so such lines belong to the
    // old value too.
    while (to < end && (indentOf(lines[to]) < 0 || indentOf(lines[to]) > keyIndent ||
                        lines[to].compare(static_cast<std::size_t>(keyIndent), 2, "- ") == 0))
      ++to;
    break;
  }
  // Blank lines at the end of the old block stay between it and what follows.
  while (to > from + 1 && indentOf(lines[to - 1]) < 0) --to;
  // Without an old block from equals to, so nothing is erased and this is a plain insertion.
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.begin() + static_cast<std::ptrdiff_t>(to));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(from), block.begin(), block.end());

  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

BakeResult bakeGpsScene(const std::filesystem::path& sceneFile) {
  vg::ClassRegistry registry;
  game::registerGameClasses(registry);
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services{store, log};
  vg::World world{services, registry};
  // Built the way the game builds a scene, so every component has its fields when it wakes.
  world.setSceneSource([&](vg::World& w, const std::string&) { vg::buildSceneFile(w, sceneFile); });
  // The source set above ignores this name and builds sceneFile, so it must be in place before the
  // load.
  world.loadScene(sceneFile.stem().string());

  auto* baker = world.findObjectOfType<vg::WaypointBaker>(true);
  if (!baker) throw std::runtime_error(sceneFile.string() + ": the scene has no GPS");
  const std::vector<vg::WaypointRecord> points = baker->bakeFromMarkers();

  std::vector<std::filesystem::path> files;
  collectFiles(sceneFile, sceneFile.parent_path(), files, 0);
  BakeResult result;
  std::string rewritten;
  for (const auto& f : files) {
    const std::string partText = readText(f);
    bool holds = false;
    for (const std::string& line : linesOf(partText)) holds = holds || isGpsLine(line);
    if (!holds) continue;
    // A part included twice is listed twice, so a GPS inside it ends here as well.
    if (!result.file.empty()) throw std::runtime_error("both " + result.file.string() + " and " + f.string() + " hold a GPS");
    result.file = f;
    rewritten = withBakedPoints(partText, points);
  }
  if (result.file.empty()) throw std::runtime_error(sceneFile.string() + ": no file holds a \"- type: GPS\" line");
  // Written beside and renamed over, so a failed write never leaves half a scene.
  const auto temporary = result.file.string() + ".baking";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << rewritten;
    // Flushing brings out a failure of the buffered write while the scene file is still untouched.
    // The stream then closes with its block, before the rename.
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
  }
  std::filesystem::rename(temporary, result.file);
  result.waypoints = points.size();
  return result;
}

}  // namespace app
