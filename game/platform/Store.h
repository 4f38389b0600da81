#pragma once
// The persistent key-value store of named int, float and string entries. During play the
// entries live in memory; writing an unchanged value costs nothing. Changed entries reach
// the backend (SQLite, see store/SqliteBackend.h) in one batch, at most every 250 ms
// (tick), at every "write to disk at once" request (save) and on quit (flush).
//
// A frame never waits on the disk: tick and save do not wait for a lock another program
// holds, and a commit that fails is tried again on the clock, less and less often, said once
// on the log. Only the commit at quit waits, a bounded time.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace vg {

class Log;

using StoreValue = std::variant<int, float, std::string>;

// Where committed entries go. commit() writes the whole batch or nothing.
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  virtual std::vector<std::pair<std::string, StoreValue>> loadAll() = 0;
  virtual void commit(const std::vector<std::pair<const std::string*, const StoreValue*>>& changed) = 0;
  // How long the next commits may wait for a lock held by another program; zero during play.
  virtual void setLockWait(std::chrono::milliseconds) {}
};

class KeyValueStore {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kCommitInterval{250};
  // A failed commit is tried again after kCommitInterval, then after twice as long each time
  // up to this.
  static constexpr std::chrono::milliseconds kLongestRetry{8000};
  // The commit at quit waits this long at most for another program's lock.
  static constexpr std::chrono::milliseconds kQuitLockWait{2000};

  // Without a backend the store lives in memory only (tests, benchmarks). Refused writes and
  // failed commits are said on `log` when there is one.
  explicit KeyValueStore(std::unique_ptr<StoreBackend> backend = nullptr, Log* log = nullptr);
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
  // A float that is not finite (NaN, infinity) is refused: the entry keeps its value, and an
  // error line names the key, once until the key is given a finite value again.
  void set(std::string_view key, StoreValue value);

  // "Write to disk at once": commits now, without waiting for a lock; a failed commit waits
  // for its retry on the clock instead. The clock is the one tick is fed (game time in a
  // session, so a scripted session saves at the same frames on every run).
  void save();
  // Commits the changed entries if the last commit is at least kCommitInterval old (or the
  // retry of a failed one is due).
  void tick(Clock::time_point now = Clock::now());
  // Commits the changed entries now (at quit), waiting up to kQuitLockWait for a lock;
  // throws if the commit fails.
  void flush();
  std::size_t pendingChanges() const { return dirty_.size(); }
  // Counts the writes that changed an entry (or made one): what was written can be kept as
  // written until this moves.
  std::uint64_t changes() const { return changes_; }
  // How many batches of changes were committed (written to the backend when there is one);
  // a script marks it and asks later whether the save was written since.
  std::uint64_t commits() const { return commits_; }
  std::size_t size() const { return entries_.size(); }
  std::vector<std::string> keys() const;  // sorted

  // Whether the latest commit failed, and why; cleared by the next commit that succeeds.
  bool commitFailing() const { return !commitError_.empty(); }
  const std::string& commitError() const { return commitError_; }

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

  bool refuse(std::string_view key, const StoreValue& value);
  void commit();
  void commitOnTheClock(Clock::time_point now);

  std::unique_ptr<StoreBackend> backend_;
  Log* log_;
  Map entries_;
  std::vector<Map::value_type*> dirty_;  // map nodes stay put when the map grows
  std::uint64_t commits_ = 0;
  std::uint64_t changes_ = 0;
  Clock::time_point now_{};  // the time of the latest tick: the store's clock is the one it is fed
  Clock::time_point nextCommit_{};
  int failures_ = 0;  // commits failed in a row
  std::string commitError_;
  std::unordered_set<std::string, Hash, std::equal_to<>> refused_;  // keys whose refusal was said
};

}  // namespace vg
