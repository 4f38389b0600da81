#pragma once
// The store's file: one SQLite database in WAL mode. A file that cannot be opened or is not
// a sound store is moved aside with a timestamp (never deleted) and a fresh one is made.
#include <filesystem>
#include <memory>
#include <string>

#include "game/platform/Store.h"

namespace vg {

class Log;

struct OpenedStore {
  std::unique_ptr<StoreBackend> backend;
  std::filesystem::path movedAside;  // empty unless a bad file was moved aside
};

// Opens (or creates) the store at `path`; on a bad file, moves it aside, warns on `log`
// naming both paths, and starts a fresh store. Throws only if no store can be made at all.
OpenedStore openSqliteStore(const std::filesystem::path& path, Log& log);

// $XDG_DATA_HOME/viagora/save.db, else ~/.local/share/viagora/save.db.
std::filesystem::path defaultSavePath();

}  // namespace vg
