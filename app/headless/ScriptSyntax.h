#pragma once
// The language of scripted sessions: plain text, one command per line, '#' comments, words
// with spaces in double quotes. The commands are the rows of one table (scriptCommands());
// the checker, the runner and `viagora --help-script` all read it. Every line is checked
// against it before anything runs.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vg {
class ClassRegistry;
}

namespace app {

class ScriptRunner;
struct ScriptCommand;

// One command of the language. `form` is its words as the help shows them: lower-case
// words are written as they stand ("to", "on|off" for one of them), upper-case ones are
// filled in (PATH, NUMBER, OP…; see wordKinds() in ScriptSyntax.cpp), "[WORD]" may be left
// out at the end, "WORD…" takes the rest of the line.
struct CommandRow {
  std::string_view form;
  std::string_view help;
  void (*run)(ScriptRunner&, const ScriptCommand&);
  bool beforeStart = false;  // may run before the scene is loaded (it seeds the save it will read)
};

// Every command, in the order the help lists them. Defined with the runner.
const std::vector<CommandRow>& scriptCommands();

struct ScriptCommand {
  int line = 0;
  std::vector<std::string> words;
  const CommandRow* row = nullptr;  // the command the line was matched to
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Splits and checks every line; throws ScriptError naming the script and the line. Names
// of statics are checked against `classes` (the game's own classes when not given).
std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& name);
std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& name, const vg::ClassRegistry& classes);

// The command list, one "FORM   HELP" line per row, as `viagora --help-script` prints it.
std::string scriptHelp();

// A word as a script line writes it: quoted (with \" and \\) when it holds a space, a
// quote, a backslash or a '#', or is empty, so that parseScript reads it back as it was.
std::string scriptWord(const std::string& w);

// The most a script may play in one command: `frames N` and `wait SECONDS`.
inline constexpr long kMostFrames = 100'000'000;
inline constexpr long kMostSeconds = 1'000'000;

// The words of numbers and comparisons that commands take.
bool isNumber(const std::string& s, double* out = nullptr);
bool isInt(const std::string& s, long* out = nullptr);
// A number a float of the game can hold (finite, within 3.4e38), and a whole number an int can.
bool isFloat(const std::string& s, float* out = nullptr);
bool isWhole(const std::string& s, int* out = nullptr);
bool isOp(const std::string& s);  // ==  !=  <  <=  >  >=
bool compare(double a, const std::string& op, double b);

}  // namespace app
