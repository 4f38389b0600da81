#include "app/headless/ScriptSyntax.h"

#include <charconv>

#include "game/platform/Input.h"
#include "game/state/DataGame.h"

namespace app {

std::string scriptWord(const std::string& w) {
  if (!w.empty() && w.find_first_of(" \t\"#\\") == std::string::npos) return w;
  std::string q = "\"";
  for (char c : w) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

bool isNumber(const std::string& s, double* out) {
  double v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end) return false;
  if (out) *out = v;
  return true;
}

bool isInt(const std::string& s, long* out) {
  long v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end) return false;
  if (out) *out = v;
  return true;
}

bool isOp(const std::string& s) {
  return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

bool compare(double a, const std::string& op, double b) {
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  return a >= b;
}

namespace {

std::vector<std::string> splitWords(std::string_view line, int number, const std::string& name) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size()) {
          w += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          w += line[i++];
        }
      }
      if (!closed) throw ScriptError(name + ":" + std::to_string(number) + ": a quoted word is not closed");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
    }
    words.push_back(std::move(w));
  }
  return words;
}

// "X Y Z [X Y Z …]" or one object path, from word `from` on.
std::string pointsError(const std::vector<std::string>& w, std::size_t from, const char* form) {
  const std::size_t count = w.size() - from;
  if (count == 1 && !isNumber(w[from])) return "";
  if (count % 3 != 0) return std::string("expected: ") + form;
  for (std::size_t i = from; i < w.size(); ++i)
    if (!isNumber(w[i])) return "\"" + w[i] + "\" is not a number";
  return "";
}

// What each command looks like, checked before the script runs.
std::string shapeError(const std::vector<std::string>& w) {
  const std::string& cmd = w[0];
  const std::size_t n = w.size();
  auto arity = [&](std::size_t k, const char* form) -> std::string {
    return n == k ? "" : std::string("expected: ") + form;
  };
  if (cmd == "frames") {
    long v;
    if (n != 2 || !isInt(w[1], &v) || v < 0) return "expected: frames N (N a whole number, 0 or more)";
    return "";
  }
  if (cmd == "wait") {
    double v;
    if (n != 2 || !isNumber(w[1], &v) || v < 0) return "expected: wait SECONDS";
    return "";
  }
  if (cmd == "press") return arity(2, "press PATH");
  if (cmd == "key" || cmd == "vkey") {
    if (n != 3 || (w[1] != "down" && w[1] != "up" && w[1] != "tap")) return "expected: " + cmd + " down|up|tap NAME";
    if (cmd == "key" && !vg::keyFromName(w[2])) return "unknown key \"" + w[2] + "\"";
    return "";
  }
  if (cmd == "network") {
    if (n != 2 || (w[1] != "on" && w[1] != "off")) return "expected: network on|off";
    return "";
  }
  if (cmd == "store") {
    if (n != 5 || w[1] != "set") return "expected: store set KEY int|float|string VALUE";
    if (w[3] == "int" && !isInt(w[4])) return "\"" + w[4] + "\" is not a whole number";
    if (w[3] == "float" && !isNumber(w[4])) return "\"" + w[4] + "\" is not a number";
    if (w[3] != "int" && w[3] != "float" && w[3] != "string") return "the type must be int, float or string";
    return "";
  }
  if (cmd == "move") {
    if (n != 5 || !isNumber(w[2]) || !isNumber(w[3]) || !isNumber(w[4])) return "expected: move PATH X Y Z";
    return "";
  }
  if (cmd == "restart") return arity(1, "restart");
  if (cmd == "drive") {
    if (n == 4 && (w[2] == "throttle" || w[2] == "brake" || w[2] == "steer"))
      return isNumber(w[3]) ? "" : "\"" + w[3] + "\" is not a number";
    if (n >= 4 && w[2] == "to") return pointsError(w, 3, "drive PATH to TARGET_PATH | X Y Z [X Y Z …]");
    if (n == 3 && w[2] == "gps") return "";
    return "expected: drive PATH throttle|brake|steer VALUE, drive PATH to TARGET, or drive PATH gps";
  }
  if (cmd == "walk") {
    if (n >= 4 && w[2] == "to") return pointsError(w, 3, "walk PATH to TARGET_PATH | X Y Z");
    return "expected: walk PATH to TARGET_PATH | X Y Z";
  }
  if (cmd == "call") {
    if (n != 3 && n != 4) return "expected: call PATH Class.Operation [ARG]";
    return w[2].find('.') == std::string::npos ? "expected Class.Operation, found \"" + w[2] + "\"" : "";
  }
  if (cmd == "echo") return n >= 2 ? "" : "expected: echo TEXT";
  if (cmd == "expect") {
    if (n < 2) return "expected: expect WHAT …";
    const std::string& what = w[1];
    if (what == "balance" || what == "static" || what == "tagged") {
      const std::size_t base = what == "balance" ? 2 : 3;
      if (n != base + 2 || !isOp(w[base]) || !isNumber(w[base + 1]))
        return what == "balance" ? "expected: expect balance OP NUMBER" : "expected: expect " + what + " NAME OP NUMBER";
      if (what == "static" && !game::DataGame::findStatic(w[2])) return "no saved static named \"" + w[2] + "\"";
      return "";
    }
    if (what == "speed" || what == "fuel") {
      if (n != 5 || !isOp(w[3]) || !isNumber(w[4])) return "expected: expect " + what + " PATH OP NUMBER";
      return "";
    }
    if (what == "position" || what == "euler") {
      if ((n != 6 && n != 7) || !isNumber(w[3]) || !isNumber(w[4]) || !isNumber(w[5]) || (n == 7 && !isNumber(w[6])))
        return "expected: expect " + what + " PATH X Y Z [TOLERANCE]";
      return "";
    }
    if (what == "field") {
      if (n != 6 || w[3].find('.') == std::string::npos || !isOp(w[4]))
        return "expected: expect field PATH Class.Field OP VALUE";
      return "";
    }
    if (what == "active" || what == "inactive") return arity(3, "expect active|inactive PATH");
    if (what == "enabled" || what == "disabled") return arity(4, "expect enabled|disabled PATH COMPONENT");
    if (what == "text") return arity(4, "expect text PATH \"TEXT\"");
    if (what == "log") return arity(3, "expect log \"TEXT\"");
    if (what == "store") {
      if (n == 4 && (w[3] == "absent" || w[3] == "present")) return "";
      if (n != 5 || !isOp(w[3])) return "expected: expect store KEY OP VALUE (or KEY absent|present)";
      return "";
    }
    return "unknown expectation \"" + what + "\"";
  }
  return "unknown command \"" + cmd + "\"";
}

}  // namespace

std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& name) {
  std::vector<ScriptCommand> out;
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    ++number;
    auto words = splitWords(line, number, name);
    if (!words.empty()) {
      if (std::string e = shapeError(words); !e.empty())
        throw ScriptError(name + ":" + std::to_string(number) + ": " + e);
      out.push_back({number, std::move(words)});
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

}  // namespace app
