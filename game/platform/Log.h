#pragma once
// The platform log: plain lines at the levels information, warning and error, and the
// engine's own diagnostic lines (debug: what a setting was applied as), which only the
// window's console and scripted expectations see. Lines are kept and passed to an optional
// sink.
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace vg {

enum class LogLevel { Info, Warning, Error, Debug };
const char* logLevelName(LogLevel level);

class Log {
 public:
  struct Line {
    LogLevel level;
    int frame;
    std::string text;
  };
  using Sink = std::function<void(const Line&)>;

  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void debug(std::string_view text) { write(LogLevel::Debug, text); }
  void write(LogLevel level, std::string_view text);

  void setSink(Sink sink) { sink_ = std::move(sink); }
  void setFrame(int frame) { frame_ = frame; }
  // Whether any kept line contains `needle`.
  bool contains(std::string_view needle) const;
  const std::deque<Line>& lines() const { return lines_; }

  static constexpr std::size_t kKeptLines = 20000;

 private:
  std::deque<Line> lines_;
  Sink sink_;
  int frame_ = 0;
};

}  // namespace vg
