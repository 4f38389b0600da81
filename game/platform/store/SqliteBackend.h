#pragma once
// The store's file: one SQLite database in WAL mode. A file that is not a sound store
// (damaged, or holding something other than our table) is moved aside with a timestamp,
// byte for byte as it was, and a fresh one is made. A file that is sound but cannot be
// written (a read-only file or folder) is not damage: the game plays on what it holds, in
// memory, with a warning. A file another program holds locked is not damage either: the game
// does not start on it.
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/platform/Store.h"

namespace vg {

class Log;

struct OpenedStore {
  std::unique_ptr<StoreBackend> backend;
  std::filesystem::path movedAside;  // empty unless a bad file was moved aside
  std::string notSaved;              // why the save is kept in memory only; empty when it is written
};

// The save file is held by another program (another copy of the game) longer than the open waits.
class SaveInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How long opening the save waits for another program's lock before it gives up.
inline constexpr std::chrono::milliseconds kSaveOpenLockWait{2000};

// Opens (or creates) the store at `path`; on a bad file, moves it aside, warns on `log`
// naming both paths, and starts a fresh store; on a file that cannot be written, warns and
// returns a backend that keeps the session in memory (`notSaved` says why). Throws SaveInUse
// on a locked file, and std::runtime_error if no store can be made at all.
OpenedStore openSqliteStore(const std::filesystem::path& path, Log& log,
                            std::chrono::milliseconds lockWait = kSaveOpenLockWait);

// $XDG_DATA_HOME/viagora/save.db, else ~/.local/share/viagora/save.db.
std::filesystem::path defaultSavePath();

}  // namespace vg
