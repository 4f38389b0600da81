/*
 * Plays a text script against a Session and turns the outcome into an exit code. run() parses the
 * whole text, then prints each command and hands it to its table row, whose action calls back into
 * the methods here. The lookup helpers return a reference or throw a ScriptFailure, so the actions
 * do without null checks. Actions that need game time, such as drive() and walk(), advance it
 * through runFrames(), which also ends key taps and notices an interruption. The session starts
 * only when a command needs it, which leaves room to seed the save first.
 */
#include "app/headless/ScriptRunner.h"

#include <cmath>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/headless/FieldAccess.h"
#include "app/headless/ObjectDump.h"
#include "app/headless/ScriptFailure.h"
#include "app/session/Signals.h"
#include "game/platform/Event.h"
#include "game/platform/GameObject.h"
#include "game/platform/character/Character.h"
#include "game/platform/nav/RouteProvider.h"
#include "game/platform/scene/SceneLoader.h"
#include "game/platform/ui/ButtonReach.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleController.h"

namespace app {

// The session and the stream are held by reference and must outlive the runner. fps must be above
// zero: it sets the length of a frame and the number of frames in the time limits.
ScriptRunner::ScriptRunner(Session& session, std::ostream& out, int fps) : session_(session), out_(out), fps_(fps) {}

// Everything is parsed before the first command runs, so a script with a syntax error leaves the
// game untouched. After that the first failing command ends the run, and its exception decides the
// exit code.
int ScriptRunner::run(std::string_view text, const std::string& name) {
  name_ = name;
  std::vector<ScriptCommand> commands;
  try {
    commands = parseScript(text, name, session_.registry());
  } catch (const ScriptError& e) {
    out_ << "error: " << e.what() << "\n";
    return kBadScript;
  }
  // The sink captures this runner, so each return below replaces it with an empty one. Otherwise
  // the session's log could call into a runner that is gone.
  session_.log().setSink([this](const vg::Log::Line& l) {
    if (l.level == vg::LogLevel::Debug) return;  // the console's, not the session's story
    out_ << "      [frame " << l.frame << "] " << vg::logLevelName(l.level) << ": " << l.text << "\n";
  });
  for (const ScriptCommand& c : commands) {
    std::string shown;
    for (const auto& w : c.words) shown += (shown.empty() ? "" : " ") + scriptWord(w);
    // Flushed per command: whoever watches the output (a pipe, a test) sees it as it happens.
    if (c.words[0] == "echo") {
      std::string note;
      for (std::size_t i = 1; i < c.words.size(); ++i) note += (i > 1 ? " " : "") + c.words[i];
      out_ << "\n== " << note << std::endl;
    } else {
      out_ << name << ":" << c.line << ": " << shown << std::endl;
    }
    try {
      // Rows marked beforeStart run without starting the session; seeding the save depends on
      // that, because the scene reads it as it loads.
      if (!c.row->beforeStart) ensureStarted();
      c.row->run(*this, c);
    } catch (const ScriptFailure& f) {
      out_ << "FAILED " << name << ":" << c.line << ": " << f.message << "\n";
      session_.log().setSink({});
      return f.code;
    } catch (const FieldError& e) {
      out_ << "FAILED " << name << ":" << c.line << ": " << e.what() << "\n";
      session_.log().setSink({});
      // The flag separates a command that is written wrongly from one the game's state does not
      // meet.
      return e.badScript ? kBadScript : kExpectationFailed;
    } catch (const vg::SceneError& e) {
      out_ << "error: " << e.what() << "\n";
      session_.log().setSink({});
      return kBadScene;
    } catch (const std::logic_error& e) {
      // A word the checks let through that an action still could not take (std::stoi and
      // kin throw these) is said at its line, not as a bare "stoi".
      out_ << "FAILED " << name << ":" << c.line << ": " << e.what() << "\n";
      session_.log().setSink({});
      return kBadScript;
    }
  }
  // An empty script, or one made only of commands that run before the start, still starts the
  // session before it is shut down.
  ensureStarted();
  // Comes before the sink is removed, so that what the shutdown logs is still printed.
  session_.shutdown();
  session_.log().setSink({});
  out_ << "passed: " << name << " (" << commands.size() << " commands, " << framesRun_ << " frames)\n";
  return kPassed;
}

// Does nothing on a started session, so it can be called before every command. If a command leaves
// the session stopped, the next one that needs it starts it again.
void ScriptRunner::ensureStarted() {
  if (!session_.started()) session_.start();
}

// Game time advances by a fixed step, not by the clock: at 60 fps, 120 frames are two game seconds
// however long they take to compute. A count of zero plays nothing and leaves tapped keys held.
void ScriptRunner::runFrames(long n) {
  const float dt = 1.0f / static_cast<float>(fps_);
  for (long i = 0; i < n; ++i) {
    // Tested before each frame, so an interruption takes effect between frames and not inside one.
    if (stopRequested()) throw ScriptFailure{kInterrupted, "interrupted; the save was written"};
    if (!framePlayer_) session_.frame(dt);
    else if (!framePlayer_(dt)) throw ScriptFailure{kInterrupted, "the window was closed; the save was written"};
    ++framesRun_;
    // A tap holds its key for exactly one frame.
    for (vg::Key k : tapKeys_) session_.services().input.releaseKeyboard(k);
    for (const auto& v : tapVirtual_) session_.services().input.releaseVirtual(v);
    // Without this, later frames would release the key again, even after a script had pressed it
    // to keep it down.
    tapKeys_.clear();
    tapVirtual_.clear();
  }
}

// A missing object counts as an unmet expectation and not as a bad script, since what exists
// depends on the state of the game.
vg::GameObject& ScriptRunner::object(const std::string& path) {
  vg::GameObject* o = session_.world().findByPath(path);
  if (!o) throw ScriptFailure{kExpectationFailed, "no object at path \"" + path + "\""};
  return *o;
}

vg::Component& ScriptRunner::component(const std::string& path, const std::string& className) {
  vg::Component* c = object(path).getComponent(className);
  if (!c) throw ScriptFailure{kExpectationFailed, "\"" + path + "\" has no " + className + " component"};
  return *c;
}

// The search goes up through the parents, so a path to a part of a vehicle finds the vehicle's
// controller.
vg::VehicleController& ScriptRunner::vehicle(const std::string& path) {
  auto* v = object(path).getComponentInParent<vg::VehicleController>();
  if (!v) throw ScriptFailure{kExpectationFailed, "\"" + path + "\" is not a vehicle"};
  return *v;
}

// An unknown name is a bad script here, because it is looked up in the registry and not in the
// scene. Both accessors must be set even if the caller only reads, so callers can use either
// without a test.
const vg::NamedValue& ScriptRunner::namedValue(const std::string& name, bool isStatic) {
  const vg::ClassRegistry& classes = session_.registry();
  const vg::NamedValue* v = isStatic ? classes.findStatic(name) : classes.findValue(name);
  if (!v) throw ScriptFailure{kBadScript, "the game has no " + std::string(isStatic ? "static" : "value") + " named \"" + name + "\""};
  if (!v->get || !v->set) throw ScriptFailure{kBadScript, "\"" + name + "\" cannot be read and set"};
  return *v;
}

// A kind other than "int" or "float" stores the word as text. A number that std::stoi or std::stof
// rejects ends the run as a bad script.
void ScriptRunner::seedStore(const ScriptCommand& c) {
  // Before the first frame the scene is not loaded yet: this seeds the save it will read.
  const auto& w = c.words;
  vg::KeyValueStore& s = session_.store();
  if (w[3] == "int") s.setInt(w[2], std::stoi(w[4]));
  else if (w[3] == "float") s.setFloat(w[2], std::stof(w[4]));
  else s.setString(w[2], w[4]);
}

// The first word chooses between keyboard keys and virtual inputs, which are named freely. A press
// without "tap" stays down until a matching "up".
void ScriptRunner::key(const ScriptCommand& c) {
  const auto& w = c.words;
  vg::Input& input = session_.services().input;
  if (w[0] == "key") {
    // Dereferenced without a test, so the name must already be known to be a valid key.
    const vg::Key k = *vg::keyFromName(w[2]);
    if (w[1] == "up") {
      input.releaseKeyboard(k);
    } else {
      input.pressKeyboard(k);
      // Only noted here; the next frame in runFrames() lets it go. Until a frame is played the key
      // stays down.
      if (w[1] == "tap") tapKeys_.push_back(k);
    }
  } else if (w[1] == "up") {
    input.releaseVirtual(w[2]);
  } else {
    input.pressVirtual(w[2]);
    if (w[1] == "tap") tapVirtual_.push_back(w[2]);
  }
}

// The gallery itself reports whether a pick was open, so no separate test is needed before
// answering.
void ScriptRunner::answerGallery(const std::optional<std::string>& file) {
  // Only a pick the game asked for can be answered, as only an open chooser can be.
  if (!session_.services().gallery.answer(file))
    throw ScriptFailure{kExpectationFailed, "no gallery pick is pending"};
}

void ScriptRunner::press(const std::string& path) {
  // Only where a player's click on a screen of the session's size could press it.
  auto* b = object(path).getComponent<vg::Button>();
  if (!b) throw ScriptFailure{kExpectationFailed, "\"" + path + "\" has no button"};
  const auto& screen = session_.options();
  // Worked out at the moment of the press, so a button that an earlier command uncovered or hid is
  // judged by the present state.
  const vg::ButtonReach reach = vg::reachOf(session_.world(), *b, static_cast<float>(screen.screenWidth),
                                            static_cast<float>(screen.screenHeight));
  if (!reach.reachable()) throw ScriptFailure{kExpectationFailed, "\"" + path + "\" cannot be pressed: " + reach.why()};
  b->press();
}

// A single remaining word is an object's path and gives its position; otherwise the words are read
// in threes. Six words give two points, and five give one because an incomplete triple is dropped.
// The start index must not exceed the word count.
std::vector<vg::Vec3> ScriptRunner::points(const ScriptCommand& c, std::size_t from) {
  const auto& w = c.words;
  std::vector<vg::Vec3> out;
  if (w.size() - from == 1) {
    out.push_back(object(w[from]).transform().position());
    return out;
  }
  for (std::size_t i = from; i + 2 < w.size(); i += 3) out.push_back({std::stof(w[i]), std::stof(w[i + 1]), std::stof(w[i + 2])});
  return out;
}

// The throttle, brake and steer forms set an input and return without playing a frame, so the
// input lasts into later commands. The "to" and "gps" forms play frames until the car has stopped
// at the end.
void ScriptRunner::drive(const ScriptCommand& c) {
  const auto& w = c.words;
  vg::VehicleController& v = vehicle(w[1]);
  if (w[2] == "throttle") v.throttleInput = std::stof(w[3]);
  else if (w[2] == "brake") v.brakeInput = std::stof(w[3]);
  else if (w[2] == "steer") v.steerInput = std::stof(w[3]);
  if (w[2] != "to" && w[2] != "gps") return;
  std::vector<vg::Vec3> route;
  if (w[2] == "gps") {
    // Whatever in the scene shows the player a route (the GPS), as it stands now.
    const auto* shown = session_.world().findObjectOfType<vg::RouteProvider>();
    if (!shown) throw ScriptFailure{kExpectationFailed, "the scene has no GPS"};
    // Copied once, so a route the game changes during the drive does not alter the points being
    // followed.
    route = shown->currentRoute();
    if (route.empty()) throw ScriptFailure{kExpectationFailed, "the GPS has no route to follow"};
  } else {
    route = points(c, 3);
  }
  // Drives along the points and waits until the car stands at the last one.
  v.driveThrough(route);
  // At 60 fps this is 180 * 60 = 10800 frames.
  const long limit = static_cast<long>(kDriveTimeLimit * fps_);
  for (long i = 0; i < limit; ++i) {
    // Arrival alone is not enough: the car must also be slower than 1 km/h. The test precedes the
    // frame, so a car already standing there uses no game time.
    if (v.arrived() && v.speed() < 1) {
      v.cancelAutopilot();
      // Cleared so that a brake left on does not hold the car when a later command gives throttle.
      v.brakeInput = 0;
      return;
    }
    // Fails at once instead of playing out the rest of the time limit with a vehicle that no
    // longer runs.
    if (!v.isActiveAndEnabled()) throw ScriptFailure{kExpectationFailed, "the vehicle \"" + w[1] + "\" stopped being driven"};
    runFrames(1);
  }
  v.cancelAutopilot();
  throw ScriptFailure{kExpectationFailed, "the vehicle \"" + w[1] + "\" did not get there within " +
                                              std::to_string(static_cast<int>(kDriveTimeLimit)) + " game seconds"};
}

// Unlike drive(), this heads straight for the last point and ignores those before it. points()
// must yield at least one, as back() is undefined on an empty list.
void ScriptRunner::walk(const ScriptCommand& c) {
  const auto& w = c.words;
  auto* ch = object(w[1]).getComponent<vg::Character>();
  if (!ch) throw ScriptFailure{kExpectationFailed, "\"" + w[1] + "\" is not a character"};
  if (!ch->isActiveAndEnabled()) throw ScriptFailure{kExpectationFailed, "the character \"" + w[1] + "\" is not in the scene"};
  ch->walkTo(points(c, 3).back());
  const long limit = static_cast<long>(kDriveTimeLimit * fps_);
  for (long i = 0; i < limit && ch->walking(); ++i) {
    if (!ch->isActiveAndEnabled()) throw ScriptFailure{kExpectationFailed, "the character \"" + w[1] + "\" left the scene"};
    runFrames(1);
  }
  // The loop ends on arrival or at the time limit, and only a character still walking tells the
  // second from the first.
  if (ch->walking()) throw ScriptFailure{kExpectationFailed, "the character \"" + w[1] + "\" did not get there"};
}

// The target is written "Class.operation" and split at the first dot. The class "GameObject"
// selects operations of the object itself; other names select a component on it.
void ScriptRunner::call(const ScriptCommand& c) {
  const auto& w = c.words;
  vg::GameObject& o = object(w[1]);
  const auto dot = w[2].find('.');
  const std::string cls = w[2].substr(0, dot), op = w[2].substr(dot + 1);
  vg::Value arg;
  // Checks the word count and the argument's form against the kind the operation declares, before
  // anything is called. A fourth word is the argument, so its presence must agree with the kind.
  auto parseArg = [&](vg::ArgKind kind) {
    if (kind == vg::ArgKind::None) {
      if (w.size() == 4) throw ScriptFailure{kBadScript, w[2] + " takes no argument"};
      return;
    }
    if (w.size() != 4) throw ScriptFailure{kBadScript, w[2] + " needs an argument (" + vg::argKindName(kind) + ")"};
    const std::string& a = w[3];
    int i;
    float f;
    switch (kind) {
      case vg::ArgKind::Bool:
        if (a != "true" && a != "false") throw ScriptFailure{kBadScript, "\"" + a + "\" is not true or false"};
        arg = a == "true";
        break;
      case vg::ArgKind::Int:
        if (!isWhole(a, &i)) throw ScriptFailure{kBadScript, "\"" + a + "\" is not a whole number an int holds"};
        arg = i;
        break;
      case vg::ArgKind::Float:
        if (!isFloat(a, &f)) throw ScriptFailure{kBadScript, "\"" + a + "\" is not a number a float holds"};
        arg = f;
        break;
      // The remaining kinds take the word unchanged as text.
      default: arg = a;
    }
  };
  if (cls == "GameObject") {
    const vg::ObjectOperation* oop = vg::findObjectOperation(op);
    if (!oop) throw ScriptFailure{kBadScript, "objects have no operation \"" + op + "\""};
    parseArg(oop->arg);
    oop->call(o, arg);
    return;
  }
  // A missing component is an unmet expectation, while an operation its class does not have is a
  // bad script.
  vg::Component& comp = component(w[1], cls);
  const vg::Operation* operation = comp.classInfo().findOperation(op);
  if (!operation) throw ScriptFailure{kBadScript, cls + " has no operation \"" + op + "\""};
  parseArg(operation->arg);
  operation->call(comp, arg);
}

// Indented by six spaces, like the log lines run() prints, so that the dump stands apart from the
// commands.
void ScriptRunner::dump(const std::string& path) { dumpObject(out_, object(path), "      "); }

}  // namespace app
