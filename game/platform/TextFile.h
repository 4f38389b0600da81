#pragma once
// Reading a whole file the game was told to read (a script, a scene, a part): only a regular
// file of bounded size, so that a folder, a device (/dev/zero) or a pipe is refused with a
// word instead of read as nothing, or read until memory runs out.
#include <cstddef>
#include <filesystem>
#include <string>

namespace vg {

// Larger than any scene or script the game has, by far.
inline constexpr std::size_t kLongestTextFile = 64u << 20;

// Reads `file` into `out`; on failure returns why ("is a folder, not a file"), else "".
std::string readTextFile(const std::filesystem::path& file, std::string& out, std::size_t longest = kLongestTextFile);

}  // namespace vg
