// viagora: the game in a window, or headless for scripted sessions and the demo.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/cli/FlagChecks.h"
#include "app/headless/ScriptRunner.h"
#include "app/session/Session.h"
#include "app/session/Signals.h"
#include "app/tools/BakeGps.h"
#include "game/platform/TextFile.h"
#include "game/platform/scene/SceneLoader.h"
#include "game/platform/store/SqliteBackend.h"
#ifdef VIAGORA_HAS_WINDOW
#include "app/window/Window.h"
#endif

namespace {

// Climbs from the executable's folder towards the root and takes the first folder that holds
// assets/scenes. If the link cannot be resolved, `exe` is empty, the loop does not run, and the
// path set at build time is used.
std::filesystem::path findAssets(const char* argv0) {
  // Beside the executable's build tree first, then the source tree it was built from.
  std::error_code ec;
  const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
    if (std::filesystem::exists(dir / "assets" / "scenes")) return dir / "assets";
  (void)argv0;
  return VIAGORA_SOURCE_ASSETS;
}

// A script is a regular file of bounded size: a folder or /dev/zero is refused with a word.
bool readScript(const std::filesystem::path& p, std::string& out) {
  // readTextFile() answers with the reason it failed, or an empty string on success; the reason is
  // worded to follow "it".
  if (const std::string why = vg::readTextFile(p, out); !why.empty()) {
    std::cerr << "error: cannot read the script " << p.string() << ": it " << why << "\n";
    return false;
  }
  return true;
}

// A run that could not keep what it played ends in an error, whatever else it did.
int afterSave(app::Session& session, int code) {
  // The save is flushed before saveFailed() is asked, because this last write may be the one that
  // fails. shutdown() logs such a failure instead of throwing it, so the exit code has to be taken
  // from the session's state here.
  session.shutdown();
  if (!session.saveFailed()) return code;
  std::cerr << "error: " << session.saveProblem() << "\n";
  return app::Session::kSaveFailed;
}

}  // namespace

// Flags are settled in an order that matters: those that only print or bake return first, then
// combinations are refused as they were typed, then a missing display may switch to headless, and
// only then is the place of the save chosen. The session is built once all options have passed.
int main(int argc, char** argv) {
  CLI::App cli{"VIAGORA, an open-city driving and life game"};
  bool headless = false;
  std::string script, scene, save, assets;
  std::uint32_t seed = 1;
  int fps = 60;
  bool memory = false;
  cli.add_flag("--headless", headless, "Run without a window (the demo session unless --script is given)");
  cli.add_option("--script", script, "Play this scripted session (in the window where there is a display)");
  cli.add_option("--scene", scene, "Start in this scene instead of the main menu");
  cli.add_option("--save", save, "The save file (default $XDG_DATA_HOME/viagora/save.db)");
  cli.add_flag("--memory-save", memory, "Keep the save in memory only");
  cli.add_option("--seed", seed, "Seed of the game's random numbers");
  cli.add_option("--fps", fps, "Frames per game second of a script (and headless)")->check(CLI::Range(1, 1000));
  bool helpScript = false;
  cli.add_flag("--help-script", helpScript, "Print the commands of scripted sessions and quit");
  std::string bakeGps;
  cli.add_option("--bake-gps", bakeGps, "Authoring: rebuild the scene's GPS waypoints from its markers (a scene name or .yaml file)");
  cli.add_option("--assets", assets, "The folder holding scenes/ (found beside the program by default)");
  std::string screen;
  cli.add_option("--screen", screen,
                 "The screen's size, WIDTHxHEIGHT: the window's, and where a script's presses are laid out (default 1280x720)");
  std::string device;
  cli.add_option("--device", device,
                 "The device's own screen, WIDTHxHEIGHT: recorded at the first launch, the render resolutions are "
                 "fractions of it (default 1.5 times --screen)");
#ifdef VIAGORA_HAS_WINDOW
  // These flags exist only in a build with a window; in another build they are reported as unknown
  // flags.
  app::WindowOptions window;
  cli.add_option("--screenshot", window.screenshot,
                 "Write a PNG of the window when the script ends (else after --frames frames), then quit");
  cli.add_option("--frames", window.frames,
                 "Frames to run in the window before quitting (0: until closed); after a script, frames played by hand")
      ->check(CLI::Range(0, 100000000));
  cli.add_flag("--inspector", window.inspector, "Open the inspector of objects, fields, the save and the log (F1 opens and closes it)");
  cli.add_option("--record", window.record, "Record the session played in the window as a script to replay headless");
  std::string view;
  cli.add_option("--view", view,
                 "The view the window starts in: map or 3d (Tab switches in play); 3d by default, the map for a "
                 "--script or a --screenshot")
      ->check(CLI::IsMember({"map", "3d"}));
#endif
  try {
    // Asking for --help also leaves through an exception, a ParseError whose exit code is 0.
    // ExtrasError is a kind of ParseError, so its handler has to stand first or the suggestion
    // below would never be printed.
    cli.parse(argc, argv);
  } catch (const CLI::ExtrasError& e) {
    // A flag that is not one: name the one that was probably meant.
    std::vector<std::string> known;
    // CLI11 keeps long names without their dashes, so they are put back to compare like with like.
    for (const CLI::Option* o : cli.get_options())
      for (const std::string& n : o->get_lnames()) known.push_back("--" + n);
    const int code = cli.exit(e);
    // Only the part before '=' is compared: for --sed=5 the search is for --sed, while the message
    // shows the whole word.
    for (const std::string& extra : cli.remaining())
      if (extra.rfind("--", 0) == 0)
        if (const auto near = app::nearestFlag(extra.substr(0, extra.find('=')), known))
          std::cerr << "did you mean " << *near << " instead of " << extra << "?\n";
    return code;
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
#ifdef VIAGORA_HAS_WINDOW
  // The player sits behind the car; a scripted session or a picture taken starts on the map,
  // which is what the scripts and their pictures were made on.
  window.view3d = view.empty() ? script.empty() && window.screenshot.empty() : view == "3d";
#endif

  // Answered before the assets or the save are looked for, so the help works without either.
  if (helpScript) {
    std::cout << app::scriptHelp();
    return 0;
  }

  // A value ending in .yaml is used as the path it is. Any other is a scene's name: "city" becomes
  // scenes/city.yaml in the assets folder. No session is opened and no save is touched.
  if (!bakeGps.empty()) {
    std::filesystem::path file = bakeGps;
    if (file.extension() != ".yaml")
      file = (assets.empty() ? findAssets(argv[0]) : std::filesystem::path(assets)) / "scenes" / (bakeGps + ".yaml");
    try {
      const app::BakeResult r = app::bakeGpsScene(file);
      std::cout << "baked " << r.waypoints << " waypoints into " << r.file.string() << "\n";
      return 0;
    } catch (const std::exception& e) {
      std::cerr << "error: " << e.what() << "\n";
      return 1;
    }
  }

  // A variable that is set but empty counts as not set.
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  const bool hasDisplay = set("DISPLAY") || set("WAYLAND_DISPLAY");
#ifdef VIAGORA_HAS_WINDOW
  // Flags the run would pass over are refused, with why.
  app::GivenFlags given;
  // Filled from the flags as given, before `headless` and `memory` are changed further down, so
  // that a choice made by the program is not refused as if the player had made it. --frames 0
  // counts as not given, being the same as the default meaning of running until closed.
  given.headless = headless;
  given.memorySave = memory;
  given.save = !save.empty();
  given.screenshot = !window.screenshot.empty();
  given.frames = window.frames > 0;
  given.inspector = window.inspector;
  given.record = !window.record.empty();
  given.display = hasDisplay;
  if (const std::string why = app::refusedCombination(given); !why.empty()) {
    std::cerr << "error: " << why << "\n";
    return app::ScriptRunner::kBadScript;
  }
#else
  // Without a window, this is the one combination checked here.
  if (memory && !save.empty()) {
    std::cerr << "error: --memory-save keeps the save in memory only, --save names a file to keep it in: give one of them\n";
    return app::ScriptRunner::kBadScript;
  }
#endif
#ifndef VIAGORA_HAS_WINDOW
  headless = true;
#else
  if (!window.record.empty() && !script.empty()) {
    std::cerr << "error: --record records a session played by hand; a --script is already written down\n";
    return app::ScriptRunner::kBadScript;
  }
#endif
  // This has to come before the choice of a memory save just below: a demo that turns headless for
  // want of a display must leave the player's save alone too.
  if (!headless && !hasDisplay) {
    std::cout << (script.empty() ? "no display: playing the demo session headless\n"
                                 : "no display: playing the script headless\n");
    headless = true;
  }
  // The demo plays a first launch: unless told where, it uses a save of its own in memory
  // and never touches the player's.
  if (headless && script.empty() && save.empty()) memory = true;

  app::SessionOptions options;
  options.assets = assets.empty() ? findAssets(argv[0]) : std::filesystem::path(assets);
  // Checked before the session exists, so a wrong folder or scene ends the run with its own exit
  // code and no save is opened.
  if (const std::string problem = app::assetsProblem(options.assets, scene); !problem.empty()) {
    std::cerr << "error: " << problem << "\n";
    return app::ScriptRunner::kBadScene;
  }
  // Leaving options.save unset is what makes the session keep its store in memory. An explicit
  // --save still holds for the headless demo.
  if (!memory) options.save = save.empty() ? vg::defaultSavePath() : std::filesystem::path(save);
  if (!scene.empty()) options.startScene = scene;
  options.seed = seed;
  // The two sizes in pixels, WIDTHxHEIGHT.
  struct SizeFlag {
    const char* flag;
    const std::string& given;
    int& width;
    int& height;
  };
  for (const SizeFlag& f : {SizeFlag{"--screen", screen, options.screenWidth, options.screenHeight},
                            SizeFlag{"--device", device, options.deviceWidth, options.deviceHeight}}) {
    // A flag that was not given leaves the defaults of SessionOptions as they are.
    if (f.given.empty()) continue;
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The fourth conversion is there to catch trailing text: "1280x720" yields 3 values,
    // "1280x720p" yields 4 and "1280" only 1, and just 3 is accepted. Each side must be from 1 to
    // 16384, and the options are written only once both have passed.
    if (std::sscanf(f.given.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 1 ||
        h < 1 || w > 16384 || h > 16384) {
      std::cerr << "error: " << f.flag << " " << f.given << ": expected WIDTHxHEIGHT in pixels, like 1280x720\n";
      return app::ScriptRunner::kBadScript;
    }
    f.width = w;
    f.height = h;
  }
  app::installStopSignals();

  try {
    // The session lives inside the try, so when something throws, its destructor has flushed the
    // save before a handler below prints.
    app::Session session(options);
    if (headless) {
      std::string text;
      std::string name = script;
      if (script.empty()) name = (options.assets / "demo.vgs").string();
      if (!readScript(name, text)) return app::ScriptRunner::kBadScript;
      app::ScriptRunner runner(session, std::cout, fps);
      // The runner finishes before afterSave() is entered, so the flush covers the last command.
      // Only the file's name, without its folder, is passed on for messages.
      return afterSave(session, runner.run(text, std::filesystem::path(name).filename().string()));
    }
#ifdef VIAGORA_HAS_WINDOW
    // The script is read before the window is opened, so an unreadable one ends the run with an
    // error and no window.
    if (!script.empty()) {
      app::WindowScript played;
      if (!readScript(script, played.text)) return app::ScriptRunner::kBadScript;
      played.name = std::filesystem::path(script).filename().string();
      played.fps = fps;
      window.script = std::move(played);
    }
    return afterSave(session, app::runWindow(session, window));
#endif
  } catch (const vg::SceneError& e) {
    // Caught ahead of the general handler to give scene problems their own exit code in place of
    // 1.
    std::cerr << "error: the game cannot start: " << e.what() << "\n";
    return app::ScriptRunner::kBadScene;
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
