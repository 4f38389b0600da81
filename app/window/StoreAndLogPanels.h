#pragma once
// Two pages of the inspector: the save's entries, editable, and the whole log, with filters.
#include <cstddef>
#include <string>
#include <vector>

#include "game/platform/Log.h"
#include "game/platform/Store.h"

namespace app {

struct LogFilter {
  std::string text;  // lines containing it; empty: every line
  bool info = true, warnings = true, errors = true;
};

// The indices of the log's kept lines that pass the filter, oldest first.
std::vector<std::size_t> shownLogLines(const vg::Log& log, const LogFilter& filter);

// The store's keys containing `filter` (case as typed), sorted.
std::vector<std::string> shownStoreKeys(const vg::KeyValueStore& store, const std::string& filter);

void drawStorePanel(vg::KeyValueStore& store, std::string& filter);
void drawLogPanel(const vg::Log& log, LogFilter& filter);

}  // namespace app
