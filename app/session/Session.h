#pragma once
// One run of the game: the store, the engine services, the world and its scenes. The
// window and the headless runner both drive a Session; `restart` is a player closing the
// game and opening it again on the same save.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/platform/Reflection.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"
#include "game/platform/ui/WidgetLayout.h"

namespace vg {
class SceneFiles;
class CheckedScenes;
}

namespace app {

struct SessionOptions {
  std::filesystem::path assets;           // holds scenes/
  std::optional<std::filesystem::path> save;  // none: a store in memory only
  std::string startScene = "MenuPrincipal";
  std::uint32_t seed = 1;
  // The player's screen, in pixels: the window opens at this size, and a script's presses
  // reach only what a click on a screen this size could.
  int screenWidth = static_cast<int>(vg::kReferenceWidth), screenHeight = static_cast<int>(vg::kReferenceHeight);
  // The device's own screen, which the game records at its first launch and offers its
  // resolutions from; 0: one and a half times the screen above (the window shows a phone's
  // screen at the game's default resolution, two thirds of the phone's own).
  int deviceWidth = 0, deviceHeight = 0;
  int device(int side, int shown) const { return side > 0 ? side : shown * 3 / 2; }
};

class Session {
 public:
  explicit Session(SessionOptions options);
  ~Session();

  // Checks every scene file, opens the store and loads the start scene. Throws
  // vg::SceneError on a broken scene.
  void start();
  bool started() const { return world_ != nullptr; }
  // Opens the save if it is not open yet, so it can be read or seeded before the scene.
  void openStore();
  void frame(float dt);
  // Commits the store, then starts again as a new process would: statics at their start
  // values, time at zero, the start scene loaded anew.
  void restart();
  // Commits what is pending; the store's file is then complete, unless saveFailed().
  void shutdown();
  // Whether something of this session did not reach the save file: the latest commit failed,
  // or the save cannot be written at all and the session is played in memory. saveProblem()
  // says why, for the screen; the log has said it already.
  bool saveFailed() const;
  std::string saveProblem() const;
  // What the player is told on screen about the save, once, or "" when all is well: why it is
  // not being written, else where a damaged save was kept when a fresh one replaced it.
  std::string saveNotice() const;
  // The exit code of a run whose save failed.
  static constexpr int kSaveFailed = 4;

  // The world and its services exist from start() on; a restart replaces them.
  vg::World& world() { return requireStarted(world_); }
  vg::Services& services() { return requireStarted(services_); }
  vg::KeyValueStore& store() {
    openStore();
    return *store_;
  }
  vg::Log& log() { return log_; }
  // Batches the store has committed over the whole run, across restarts.
  std::uint64_t storeCommits() { return retiredCommits_ + store().commits(); }
  const vg::ClassRegistry& registry() const { return registry_; }
  const SessionOptions& options() const { return options_; }
  // The device's own screen before the session starts (a script's `device`, as --device).
  void setDeviceScreen(int width, int height) {
    options_.deviceWidth = width;
    options_.deviceHeight = height;
  }

 private:
  void checkAllScenes();
  template <class T>
  static T& requireStarted(const std::unique_ptr<T>& p) {
    if (!p) throw std::logic_error("the session has not started yet");
    return *p;
  }

  SessionOptions options_;
  vg::ClassRegistry registry_;
  vg::Log log_;  // one log for the whole run, across restarts
  std::unique_ptr<vg::KeyValueStore> store_;
  std::unique_ptr<vg::Services> services_;
  std::unique_ptr<vg::World> world_;
  // The scene files, parsed once for the whole run: the check at start and every load share them.
  std::shared_ptr<vg::SceneFiles> sceneFiles_;
  std::shared_ptr<const vg::CheckedScenes> checkedScenes_;
  bool scenesChecked_ = false;
  // Starts one commit interval in, so the first changes are committed at the first frame.
  vg::KeyValueStore::Clock::time_point storeClock_{vg::KeyValueStore::kCommitInterval};
  std::uint64_t retiredCommits_ = 0;
  std::string notSaved_;  // why the save is played in memory
  std::filesystem::path movedAside_;  // where a damaged save was kept, when one was
  bool lostChanges_ = false;  // the commit before a restart failed
  // The screen as the last run left it, for the next one after a restart.
  std::optional<vg::GraphicsSettings> carriedScreen_;
  vg::LocalNotifications carriedNotifications_;
};

}  // namespace app
