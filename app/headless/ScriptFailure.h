#pragma once
// Why a command of a script failed; the runner adds the script and the line.
#include <string>

namespace app {

struct ScriptFailure {
  int code;  // one of ScriptRunner's exit codes
  std::string message;
};

}  // namespace app
