#include "game/platform/Store.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <exception>

#include "game/platform/Log.h"

namespace vg {
namespace {

// The delay before the next try after `failures` failed commits in a row: the quarter second
// of the clock, doubled each time up to the longest.
std::chrono::milliseconds retryDelay(int failures) {
  const int doublings = std::clamp(failures - 1, 0, 16);
  return std::min(KeyValueStore::kCommitInterval * (1 << doublings), KeyValueStore::kLongestRetry);
}

std::string nonFiniteText(float f) {
  if (std::isnan(f)) return "NaN";
  return f < 0 ? "-infinity" : "infinity";
}

// Resets the backend's lock wait when the commit at quit is done, however it ends.
class LockWait {
 public:
  LockWait(StoreBackend* backend, std::chrono::milliseconds wait) : backend_(backend) {
    if (backend_) backend_->setLockWait(wait);
  }
  ~LockWait() {
    if (backend_) backend_->setLockWait(std::chrono::milliseconds(0));
  }
  LockWait(const LockWait&) = delete;
  LockWait& operator=(const LockWait&) = delete;

 private:
  StoreBackend* backend_;
};

}  // namespace

KeyValueStore::KeyValueStore(std::unique_ptr<StoreBackend> backend, Log* log) : backend_(std::move(backend)), log_(log) {
  if (!backend_) return;
  for (auto& [key, value] : backend_->loadAll()) {
    // No float the game holds may be a non-number; one from the file (beyond a float's range,
    // or written by another program) is clamped to the nearest float there is.
    if (float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
      const float clamped = std::isnan(*f) ? 0.0f : std::copysign(FLT_MAX, *f);
      if (log_) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(clamped));
        log_->warning("the save entry \"" + key + "\" holds " + nonFiniteText(*f) +
                      " (or a number beyond any float); it reads as " + text);
      }
      *f = clamped;
    }
    entries_.emplace(std::move(key), Entry{std::move(value), false});
  }
}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::hasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

std::optional<StoreValue> KeyValueStore::get(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second.value;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return fallback;
  const int* v = std::get_if<int>(&it->second.value);
  return v ? *v : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return fallback;
  const float* v = std::get_if<float>(&it->second.value);
  return v ? *v : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::string(fallback);
  const std::string* v = std::get_if<std::string>(&it->second.value);
  return v ? *v : std::string(fallback);
}

bool KeyValueStore::refuse(std::string_view key, const StoreValue& value) {
  const float* f = std::get_if<float>(&value);
  if (!f || std::isfinite(*f)) {
    if (!refused_.empty()) {
      if (auto it = refused_.find(key); it != refused_.end()) refused_.erase(it);
    }
    return false;
  }
  // Said once: the game may write the same broken value every frame.
  if (refused_.find(key) == refused_.end()) {
    refused_.emplace(key);
    if (log_)
      log_->error("the save entry \"" + std::string(key) + "\" was not written: " + nonFiniteText(*f) +
                  " is not a number the save keeps; the entry keeps its last value");
  }
  return true;
}

void KeyValueStore::set(std::string_view key, StoreValue value) {
  if (refuse(key, value)) return;
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(key), Entry{std::move(value), false}).first;
  } else {
    // The common case, a value written every frame that did not change, stops here.
    if (it->second.value == value) return;
    it->second.value = std::move(value);
  }
  ++changes_;
  if (!it->second.dirty) {
    it->second.dirty = true;
    dirty_.push_back(&*it);
  }
}

void KeyValueStore::commit() {
  if (dirty_.empty()) return;
  if (backend_) {
    std::vector<std::pair<const std::string*, const StoreValue*>> batch;
    batch.reserve(dirty_.size());
    for (auto* node : dirty_) batch.emplace_back(&node->first, &node->second.value);
    try {
      backend_->commit(batch);  // on failure the entries stay marked for the next try
    } catch (const std::exception& e) {
      ++failures_;
      const bool first = commitError_.empty();
      commitError_ = *e.what() ? e.what() : "unknown error";
      if (first && log_) log_->error("the save could not be written: " + commitError_ + " (tried again on the clock)");
      throw;
    }
  }
  for (auto* node : dirty_) node->second.dirty = false;
  dirty_.clear();
  ++commits_;
  failures_ = 0;
  if (!commitError_.empty()) {
    commitError_.clear();
    if (log_) log_->info("the save is written again");
  }
}

void KeyValueStore::commitOnTheClock(Clock::time_point now) {
  try {
    commit();
    nextCommit_ = now + kCommitInterval;
  } catch (const std::exception&) {
    nextCommit_ = now + retryDelay(failures_);  // said by commit(); a frame goes on
  }
}

void KeyValueStore::tick(Clock::time_point now) {
  now_ = now;
  if (dirty_.empty() || now < nextCommit_) return;
  commitOnTheClock(now);
}

void KeyValueStore::save() {
  // While commits fail, a request that comes every frame must not become a try every frame.
  if (dirty_.empty() || (failures_ > 0 && now_ < nextCommit_)) return;
  commitOnTheClock(now_);
}

void KeyValueStore::flush() {
  LockWait wait(backend_.get(), kQuitLockWait);
  commit();
}

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& [k, e] : entries_) out.push_back(k);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace vg
