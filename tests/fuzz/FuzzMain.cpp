// viagora_fuzz: plays every input of a corpus through a fuzzed entry point, then as many
// seeded mutants of them as asked. Before each input it writes it to the crash folder's
// "current" file, so an input the sanitizers stop on is there to keep in the corpus.
//
//   viagora_fuzz scene|script --runs N [--seed S] [--corpus DIR] [--seeds DIR]… [--crash-dir DIR]
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/Mutator.h"

namespace fs = std::filesystem;

namespace {

struct Target {
  const char* name;
  void (*run)(const std::string&);
  const char* extension;  // of the starting inputs taken from --seeds folders
  std::vector<std::string> words;  // the language's own words, for the mutator
};

const Target kTargets[] = {
    {"scene", vgfuzz::fuzzScene, ".yaml",
     {"- include: parts/", "- template: templates/", "with: {", "${", "$${", "children:", "components:", "type: ",
      "{include: ", "name: ", "active: false", "position: [", "rotation: [", "onClick: [{target: ", "call: ", "arg: ",
      "objects:\n", "defaults: {", "[", "]", "{", "}", ": ", "- ", "'", "\"", "&a", "*a", "<<: *a", "!!str ", "~", "../"}},
    {"script", vgfuzz::fuzzScript, ".vgs",
     {"frames ", "wait ", "press ", "key tap ", "vkey down ", "store set K int ", "store set K float ", "move Carro ",
      "rotate Carro ", "set field Carro VehicleController.fuelLevel ", "set balance ", "restart\n", "drive Carro to ",
      "walk Carro to ", "call Ceu SkyClock.SetTime ", "expect fuel Carro == ", "dump Tela\n", "expect position Carro ",
      "set render fog ", "expect field Ceu SkyClock.hour < ", "\"", "#", "\\", " ", "\n", "Tela/Botao", "[", "]"}},
};

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary | std::ios::trunc) << s; }

int usage() {
  std::cerr << "usage: viagora_fuzz scene|script --runs N [--seed S] [--corpus DIR] [--seeds DIR]... [--crash-dir DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const Target* target = nullptr;
  for (const Target& t : kTargets)
    if (std::string(argv[1]) == t.name) target = &t;
  if (!target) return usage();
  long runs = 0;
  unsigned long long seed = 1;
  std::vector<fs::path> corpusDirs, seedDirs;
  fs::path crashDir = fs::temp_directory_path();
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--runs") runs = std::stol(value);
    else if (flag == "--seed") seed = std::stoull(value);
    else if (flag == "--corpus") corpusDirs.push_back(value);
    else if (flag == "--seeds") seedDirs.push_back(value);
    else if (flag == "--crash-dir") crashDir = value;
    else return usage();
  }

  // The corpus (every input that ever found a fault, and hand-made ones) is played as it is;
  // the seeds (the city's own files) are only mutated from.
  std::vector<std::string> corpus, inputs;
  for (const auto& d : corpusDirs)
    for (const auto& e : fs::directory_iterator(d))
      if (e.is_regular_file()) corpus.push_back(readAll(e.path()));
  inputs = corpus;
  for (const auto& d : seedDirs)
    for (const auto& e : fs::recursive_directory_iterator(d))
      if (e.is_regular_file() && e.path().extension() == target->extension) inputs.push_back(readAll(e.path()));
  if (inputs.empty()) inputs.push_back("");

  const fs::path current = crashDir / (std::string("current-") + target->name);
  vgfuzz::Mutator mutator(seed, target->words);
  const auto began = std::chrono::steady_clock::now();
  long played = 0;
  auto play = [&](const std::string& input) {
    writeAll(current, input);
    try {
      target->run(input);
    } catch (const std::exception& e) {
      const fs::path kept = crashDir / (std::string("crash-") + target->name + "-" + std::to_string(seed) + "-" + std::to_string(played));
      writeAll(kept, input);
      std::cerr << target->name << ": input " << played << " escaped with: " << e.what() << "\nkept as " << kept.string() << "\n";
      return false;
    }
    ++played;
    return true;
  };
  for (const std::string& c : corpus)
    if (!play(c)) return 1;
  for (long r = 0; r < runs; ++r) {
    const std::string& base = inputs[static_cast<std::size_t>(r) % inputs.size()];
    const std::string& other = inputs[static_cast<std::size_t>(r * 7 + 3) % inputs.size()];
    if (!play(mutator.mutate(base, other))) return 1;
  }
  fs::remove(current);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("%s: %ld inputs (%zu of the corpus, %ld mutants, seed %llu) in %.1f s, no fault\n", target->name, played,
              corpus.size(), runs, seed, seconds);
  return 0;
}
