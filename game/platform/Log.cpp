/*
 * Keeps the newest log lines, stamped with the current frame number, and hands each new one to the
 * sink when one is set.
 */
#include "game/platform/Log.h"

namespace vg {

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Debug: return "debug";
  }
  return "?";
}

void Log::write(LogLevel level, std::string_view text) {
  lines_.push_back({level, frame_, std::string(text)});
  // Drops from the front, so back() below is still the new line.
  if (lines_.size() > kKeptLines) lines_.pop_front();
  if (sink_) sink_(lines_.back());
}

bool Log::contains(std::string_view needle) const {
  for (const Line& l : lines_)
    if (l.text.find(needle) != std::string::npos) return true;
  return false;
}

}  // namespace vg
