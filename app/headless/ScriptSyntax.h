#pragma once
// The language of scripted sessions: plain text, one command per line, '#' comments, words
// with spaces in double quotes. Every line is checked before anything runs.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptCommand {
  int line = 0;
  std::vector<std::string> words;
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Splits and checks every line; throws ScriptError naming the script and the line.
std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& name);

// A word as a script line writes it: quoted (with \" and \\) when it holds a space, a
// quote, a backslash or a '#', so that parseScript reads it back as it was.
std::string scriptWord(const std::string& w);

// The words of numbers and comparisons that commands take.
bool isNumber(const std::string& s, double* out = nullptr);
bool isInt(const std::string& s, long* out = nullptr);
bool isOp(const std::string& s);  // ==  !=  <  <=  >  >=
bool compare(double a, const std::string& op, double b);

}  // namespace app
