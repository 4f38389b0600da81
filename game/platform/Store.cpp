#include "game/platform/Store.h"

#include <algorithm>

namespace vg {

KeyValueStore::KeyValueStore(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {
  if (backend_) {
    for (auto& [key, value] : backend_->loadAll()) entries_.emplace(std::move(key), Entry{std::move(value), false});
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

void KeyValueStore::set(std::string_view key, StoreValue value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(key), Entry{std::move(value), false}).first;
  } else {
    // The common case, a value written every frame that did not change, stops here.
    if (it->second.value == value) return;
    it->second.value = std::move(value);
  }
  if (!it->second.dirty) {
    it->second.dirty = true;
    dirty_.push_back(&*it);
  }
}

void KeyValueStore::tick(Clock::time_point now) {
  if (dirty_.empty() || now - lastCommit_ < kCommitInterval) return;
  flush();
  lastCommit_ = now;
}

void KeyValueStore::flush() {
  if (dirty_.empty()) return;
  if (backend_) {
    std::vector<std::pair<const std::string*, const StoreValue*>> batch;
    batch.reserve(dirty_.size());
    for (auto* node : dirty_) batch.emplace_back(&node->first, &node->second.value);
    backend_->commit(batch);  // throws on failure: the entries stay marked for the next try
  }
  for (auto* node : dirty_) node->second.dirty = false;
  dirty_.clear();
  ++commits_;
}

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& [k, e] : entries_) out.push_back(k);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace vg
