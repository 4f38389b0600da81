#pragma once
// The persistent key-value store of named int, float and string entries. During play the
// entries live in memory; writing an unchanged value costs nothing. Changed entries reach
// the backend (SQLite, see store/SqliteBackend.h) in one batch, at most every 250 ms
// (tick), at every "write to disk at once" request (save) and on quit (flush).
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace vg {

using StoreValue = std::variant<int, float, std::string>;

// Where committed entries go. commit() writes the whole batch or nothing.
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  virtual std::vector<std::pair<std::string, StoreValue>> loadAll() = 0;
  virtual void commit(const std::vector<std::pair<const std::string*, const StoreValue*>>& changed) = 0;
};

class KeyValueStore {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kCommitInterval{250};

  // Without a backend the store lives in memory only (tests, benchmarks).
  explicit KeyValueStore(std::unique_ptr<StoreBackend> backend = nullptr);
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  ~KeyValueStore();

  bool hasKey(std::string_view key) const;
  // An entry of another type than asked reads as absent: the default applies.
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  std::optional<StoreValue> get(std::string_view key) const;
  void setInt(std::string_view key, int value) { set(key, StoreValue(value)); }
  void setFloat(std::string_view key, float value) { set(key, StoreValue(value)); }
  void setString(std::string_view key, std::string_view value) { set(key, StoreValue(std::string(value))); }
  void set(std::string_view key, StoreValue value);

  // "Write to disk at once".
  void save() { flush(); }
  // Commits the changed entries if the last commit is at least kCommitInterval old.
  void tick(Clock::time_point now = Clock::now());
  // Commits the changed entries now.
  void flush();
  std::size_t pendingChanges() const { return dirty_.size(); }
  // How many batches of changes were committed (written to the backend when there is one);
  // a script marks it and asks later whether the save was written since.
  std::uint64_t commits() const { return commits_; }
  std::size_t size() const { return entries_.size(); }
  std::vector<std::string> keys() const;  // sorted

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Entry {
    StoreValue value;
    bool dirty = false;
  };
  using Map = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

  std::unique_ptr<StoreBackend> backend_;
  Map entries_;
  std::vector<Map::value_type*> dirty_;  // map nodes stay put when the map grows
  Clock::time_point lastCommit_{};
  std::uint64_t commits_ = 0;
};

}  // namespace vg
