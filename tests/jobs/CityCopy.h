#pragma once
// The default city copied to a folder of its own with one piece of a part file taken out, for
// tests of what the game does when the city lacks something.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Copies the city's scenes to a fresh temporary folder and erases, in parts/`part`, the text
// from `from` up to (not including) `to`; the folder, or an empty path with a test failure.
inline std::filesystem::path cityCopyWithout(const std::string& tag, const std::string& part, const std::string& from,
                                             const std::string& to) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("viagora-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(fs::path(VIAGORA_SOURCE_ASSETS) / "scenes", dir, fs::copy_options::recursive);
  const fs::path file = dir / "parts" / part;
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::string yaml = text.str();
  const auto a = yaml.find(from), b = yaml.find(to);
  if (a == std::string::npos || b == std::string::npos || b < a) {
    ADD_FAILURE() << part << " no longer holds the text to take out";
    return {};
  }
  yaml.erase(a, b - a);
  std::ofstream(file) << yaml;
  return dir;
}

// The city without its traffic manager.
inline std::filesystem::path cityWithoutTrafficManager(const std::string& tag) {
  return cityCopyWithout(tag, "trafego.yaml", "      - type: TrafficManager\n", "      - type: TrafficComponent\n");
}
