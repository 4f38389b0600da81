#pragma once
// The authoring step for the road graph: rebuilds a scene's baked GPS waypoints from the
// markers under its GPS object and writes them back into the scene file that holds the GPS.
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

// `text` (a scene file holding exactly one "- type: GPS" component) with that component's
// `points` replaced by `points`, one flow record per line; added when it has none.
std::string withBakedPoints(const std::string& text, const std::vector<vg::WaypointRecord>& points);

}  // namespace app
