#pragma once
// Scripted sessions: plain text, one command per line, '#' comments. Objects are named by
// their path from the scene root; words with spaces go in double quotes. What each command
// does is a row of the table in ScriptCommands.cpp.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/ScriptSyntax.h"
#include "app/session/Session.h"

namespace vg {
class VehicleController;
struct Vec3;
}  // namespace vg

namespace app {

class ScriptRunner {
 public:
  // Exit codes of a run.
  static constexpr int kPassed = 0, kExpectationFailed = 1, kBadScript = 2, kBadScene = 3, kInterrupted = 130;

  ScriptRunner(Session& session, std::ostream& out, int fps);
  // Plays the script; prints each command and every log line; returns an exit code.
  int run(std::string_view text, const std::string& name);

  // Plays one game frame of `dt` seconds and returns whether the run goes on. Headless it is
  // the session's own frame; the window also draws it, and answers false once it is closed.
  using FramePlayer = std::function<bool(float dt)>;
  void playFramesWith(FramePlayer player) { framePlayer_ = std::move(player); }

  // The language: every command with its form, help line and action.
  static const std::vector<CommandRow>& commandTable();

 private:
  void ensureStarted();
  void runFrames(long n);
  vg::GameObject& object(const std::string& path);
  vg::Component& component(const std::string& path, const std::string& className);
  vg::VehicleController& vehicle(const std::string& path);
  std::vector<vg::Vec3> points(const ScriptCommand& c, std::size_t from);
  const vg::NamedValue& namedValue(const std::string& name, bool isStatic);

  // The actions of the table, one per family of commands.
  void seedStore(const ScriptCommand& c);
  void key(const ScriptCommand& c);
  // The one place a script presses a button: what a player's click could not reach is
  // refused here, with the reason.
  void press(const std::string& path);
  void answerGallery(const std::optional<std::string>& file);
  void drive(const ScriptCommand& c);
  void walk(const ScriptCommand& c);
  void call(const ScriptCommand& c);
  void setField(const ScriptCommand& c);
  void setRender(const ScriptCommand& c);
  void dump(const std::string& path);
  void expectNumber(const ScriptCommand& c);
  void expectVector(const ScriptCommand& c);
  void expectRect(const ScriptCommand& c);
  void expectField(const ScriptCommand& c);
  void expectRender(const ScriptCommand& c);
  void expectStore(const ScriptCommand& c);
  void expectAudio(const ScriptCommand& c);

  static constexpr double kDriveTimeLimit = 180;  // game seconds for a drive or a walk

  Session& session_;
  std::ostream& out_;
  int fps_;
  std::string name_;
  long framesRun_ = 0;  // over the whole script, across restarts
  std::uint64_t storeMark_ = 0;  // the store's commits at the last `mark store`
  std::vector<vg::Key> tapKeys_;
  std::vector<std::string> tapVirtual_;
  FramePlayer framePlayer_;
};

}  // namespace app
