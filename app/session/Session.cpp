#include "app/session/Session.h"

#include <algorithm>

#include "game/GameClasses.h"
#include "game/platform/scene/CheckedScenes.h"
#include "game/platform/scene/SceneLoader.h"
#include "game/platform/store/SqliteBackend.h"

namespace app {

Session::Session(SessionOptions options)
    : options_(std::move(options)), sceneFiles_(std::make_shared<vg::SceneFiles>()) {
  game::registerGameClasses(registry_);
  // A session begins as a run of the game does, with every static at its start value: one
  // played before it in the same process (a test's) leaves none of its adverts behind.
  registry_.resetAllStatics();
}

Session::~Session() {
  try {
    shutdown();
  } catch (...) {  // a destructor must not throw; shutdown() reports through the log
  }
}

void Session::openStore() {
  if (store_) return;
  if (options_.save) {
    vg::OpenedStore opened = vg::openSqliteStore(*options_.save, log_);
    notSaved_ = std::move(opened.notSaved);
    movedAside_ = std::move(opened.movedAside);
    store_ = std::make_unique<vg::KeyValueStore>(std::move(opened.backend), &log_);
  } else {
    store_ = std::make_unique<vg::KeyValueStore>(nullptr, &log_);
  }
}

void Session::checkAllScenes() {
  const auto dir = options_.assets / "scenes";
  // Every file is read at once, on the machine's cores; the checks and loads find them ready.
  sceneFiles_->parseAhead(dir);
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".yaml") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  // The start scene is checked by loading it, right after; the others are kept as checked,
  // and a load of one copies it.
  auto checked = std::make_shared<vg::CheckedScenes>(registry_, vg::sceneSourceFromDirectory(dir, sceneFiles_));
  for (const auto& f : files)
    if (f.stem() != options_.startScene) checked->check(f.stem().string());
  checkedScenes_ = std::move(checked);
  scenesChecked_ = true;
}

void Session::start() {
  const auto sceneDir = options_.assets / "scenes";
  // A scene is a file of scenes/ itself, named by a plain word: "parts/carro" is a part.
  if (!vg::isValidSceneName(options_.startScene))
    throw vg::SceneError("\"" + options_.startScene + "\" is not a scene: a scene is named by a plain word (letters, digits, _ and -)" +
                         (options_.startScene.find('/') != std::string::npos ? ", and a part of a scene is not one" : ""));
  if (!std::filesystem::exists(vg::scenePath(sceneDir, options_.startScene)))
    throw vg::SceneError("no scene named \"" + options_.startScene + "\" in " + sceneDir.string());
  if (!scenesChecked_) checkAllScenes();  // the files do not change under a restart
  openStore();
  services_ = std::make_unique<vg::Services>(*store_, log_);
  services_->random.reseed(options_.seed);
  services_->ads.reseed(options_.seed);
  services_->graphics.setDevice(options_.device(options_.deviceWidth, options_.screenWidth),
                                options_.device(options_.deviceHeight, options_.screenHeight), options_.screenWidth,
                                options_.screenHeight);
  services_->notifications = std::move(carriedNotifications_);
  if (carriedScreen_)
    services_->graphics.setResolution(carriedScreen_->screenWidth, carriedScreen_->screenHeight, carriedScreen_->fullScreen);
  world_ = std::make_unique<vg::World>(*services_, registry_);
  world_->setSceneSource(
      vg::sceneSourceCopyingChecked(checkedScenes_, vg::sceneSourceFromDirectory(sceneDir, sceneFiles_)));
  world_->setSceneExists([sceneDir](const std::string& name) {
    return vg::isValidSceneName(name) && std::filesystem::exists(vg::scenePath(sceneDir, name));
  });
  world_->loadScene(options_.startScene);
}

void Session::frame(float dt) {
  world_->frame(dt);
  services_->notifications.advance(dt);
  services_->toasts.advance(dt);
  // The store's commit clock runs on the frames played, not the wall clock, so a scripted
  // session writes its save at the same frames on every run. A tick never waits on the
  // disk; a failure is said by the store and tried again later.
  storeClock_ += std::chrono::duration_cast<vg::KeyValueStore::Clock::duration>(std::chrono::duration<double>(dt));
  store_->tick(storeClock_);
}

void Session::restart() {
  const bool network = services_ ? services_->network.reachable : true;
  const vg::AdSettings adverts = services_ ? services_->ads.settings() : vg::AdSettings{};
  // The device's screen stays at the resolution the game last set, as a phone's does.
  if (services_) carriedScreen_ = services_->graphics;
  // The device keeps its notifications, and its clock, while the game is closed.
  if (services_) carriedNotifications_ = std::move(services_->notifications);
  shutdown();
  world_.reset();
  services_.reset();
  if (store_ && store_->commitFailing()) lostChanges_ = true;  // the reopened store forgets them
  if (options_.save) {  // reopened from its file, as a new process would
    retiredCommits_ += store_->commits();
    store_.reset();
  }
  registry_.resetAllStatics();
  start();
  services_->network.reachable = network;  // the device's connection is not the game's
  services_->ads.settings() = adverts;       // nor is the advert network's answering
}

void Session::shutdown() {
  if (!store_) return;
  try {
    store_->flush();
  } catch (const std::exception&) {
    log_.error("the latest changes are not in the save file: " + store_->commitError());
  }
}

bool Session::saveFailed() const {
  return lostChanges_ || !notSaved_.empty() || (store_ && store_->commitFailing());
}

std::string Session::saveProblem() const {
  if (!notSaved_.empty()) return notSaved_;
  if (store_ && store_->commitFailing()) return "the save could not be written: " + store_->commitError();
  if (lostChanges_) return "changes of this session could not be written to the save";
  return {};
}

std::string Session::saveNotice() const {
  if (saveFailed()) return saveProblem();
  if (!movedAside_.empty())
    return "the save file " + options_.save->string() + " was damaged: it was kept as " + movedAside_.string() +
           " and the game started with a fresh save";
  return {};
}

}  // namespace app
