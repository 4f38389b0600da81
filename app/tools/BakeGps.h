#pragma once
// The authoring step for the road graph: rebuilds a scene's baked GPS waypoints from the
// markers under its GPS object and writes them into the generated file the GPS's `points`
// are taken from (`points: {include: parts/gps_points.yaml}`), and into nothing else.
#include <filesystem>
#include <string>
#include <vector>

#include "game/platform/nav/WaypointRecord.h"

namespace app {

struct BakeResult {
  std::filesystem::path file;  // the file that was rewritten
  std::size_t waypoints = 0;
};

// Throws with a message naming the file, the marker or the fault; the files are left as
// they were when anything is wrong.
BakeResult bakeGpsScene(const std::filesystem::path& sceneFile);

// The whole text of the generated points file: a note that it is generated from `sceneName`'s
// markers, then the `value` list, one flow record per line.
std::string bakedPointsFile(const std::vector<vg::WaypointRecord>& points, const std::string& sceneName);

}  // namespace app
