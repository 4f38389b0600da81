#pragma once
// The fuzzed entry points. Each takes one input and returns normally for any input the game
// answers with its own word (a scene or script error); anything else (another exception, a
// sanitizer's report) is a fault the fuzz run stops on.
#include <string>

namespace vgfuzz {

// The scene loader over `text`, as a scene file of the city's folder (its parts and
// templates are found beside it).
void fuzzScene(const std::string& text);
// The script reader over `text`, then the script played on a small world (tests/fuzz/assets),
// a bounded number of frames.
void fuzzScript(const std::string& text);

}  // namespace vgfuzz
