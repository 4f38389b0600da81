#include "app/headless/ScriptRunner.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <variant>

#include "app/session/Signals.h"
#include "game/navigation/GPS.h"
#include "game/platform/Event.h"
#include "game/platform/GameObject.h"
#include "game/platform/character/Character.h"
#include "game/platform/scene/SceneLoader.h"
#include "game/platform/ui/ButtonReach.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleController.h"
#include "game/state/DataGame.h"

namespace app {
namespace {

// Why a command failed; the runner adds the script and the line.
struct Failure {
  int code;
  std::string message;
};

std::string numberText(double v) {
  std::ostringstream s;
  s.precision(9);
  s << v;
  return s.str();
}

// Reads one plain field (true/false, a number or a text) of a component by its scene name.
class FieldReader final : public vg::FieldVisitor {
 public:
  explicit FieldReader(std::string_view name) : name_(name) {}
  std::optional<std::variant<double, std::string>> value;
  void field(const char* n, bool& v) override { take(n, v ? 1.0 : 0.0); }
  void field(const char* n, int& v) override { take(n, static_cast<double>(v)); }
  void field(const char* n, float& v) override { take(n, static_cast<double>(v)); }
  void field(const char* n, std::string& v) override {
    if (name_ == n) value = v;
  }
  void field(const char*, vg::Vec2&) override {}
  void field(const char*, vg::Vec3&) override {}
  void field(const char*, vg::Color&) override {}
  void field(const char*, std::vector<float>&) override {}
  void field(const char*, std::vector<int>&) override {}
  void field(const char*, std::vector<std::string>&) override {}
  void field(const char*, std::vector<vg::Vec3>&) override {}
  void field(const char*, vg::ObjectRef&, vg::Need) override {}
  void field(const char*, std::vector<vg::ObjectRef>&) override {}
  void field(const char*, vg::ComponentRefBase&, vg::Need) override {}
  void field(const char*, vg::ComponentRefArrayBase&) override {}
  void field(const char*, vg::Event&) override {}
  void field(const char*, vg::RecordListBase&) override {}

 private:
  void take(const char* n, double v) {
    if (name_ == n) value = v;
  }
  std::string_view name_;
};

}  // namespace

ScriptRunner::ScriptRunner(Session& session, std::ostream& out, int fps) : session_(session), out_(out), fps_(fps) {}

int ScriptRunner::run(std::string_view text, const std::string& name) {
  name_ = name;
  std::vector<ScriptCommand> commands;
  try {
    commands = parseScript(text, name);
  } catch (const ScriptError& e) {
    out_ << "error: " << e.what() << "\n";
    return kBadScript;
  }
  session_.log().setSink([this](const vg::Log::Line& l) {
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
      execute(c);
    } catch (const Failure& f) {
      out_ << "FAILED " << name << ":" << c.line << ": " << f.message << "\n";
      session_.log().setSink({});
      return f.code;
    } catch (const vg::SceneError& e) {
      out_ << "error: " << e.what() << "\n";
      session_.log().setSink({});
      return kBadScene;
    }
  }
  ensureStarted();
  session_.shutdown();
  session_.log().setSink({});
  out_ << "passed: " << name << " (" << commands.size() << " commands, " << framesRun_ << " frames)\n";
  return kPassed;
}

void ScriptRunner::ensureStarted() {
  if (!session_.started()) session_.start();
}

void ScriptRunner::runFrames(long n) {
  const float dt = 1.0f / static_cast<float>(fps_);
  for (long i = 0; i < n; ++i) {
    if (stopRequested()) throw Failure{kInterrupted, "interrupted; the save was written"};
    if (!framePlayer_) session_.frame(dt);
    else if (!framePlayer_(dt)) throw Failure{kInterrupted, "the window was closed; the save was written"};
    ++framesRun_;
    // A tap holds its key for exactly one frame.
    for (vg::Key k : tapKeys_) session_.services().input.release(k);
    for (const auto& v : tapVirtual_) session_.services().input.releaseVirtual(v);
    tapKeys_.clear();
    tapVirtual_.clear();
  }
}

vg::GameObject& ScriptRunner::object(const ScriptCommand&, const std::string& path) {
  vg::GameObject* o = session_.world().findByPath(path);
  if (!o) throw Failure{kExpectationFailed, "no object at path \"" + path + "\""};
  return *o;
}

void ScriptRunner::execute(const ScriptCommand& c) {
  const auto& w = c.words;
  const std::string& cmd = w[0];
  // Commands that set up the device may come before the game starts.
  if (cmd == "store") {
    // Before the first frame the scene is not loaded yet: this seeds the save it will read.
    vg::KeyValueStore& s = session_.store();
    if (w[3] == "int") s.setInt(w[2], std::stoi(w[4]));
    else if (w[3] == "float") s.setFloat(w[2], std::stof(w[4]));
    else s.setString(w[2], w[4]);
    return;
  }
  if (cmd == "echo") {
    return;
  }
  ensureStarted();
  vg::Services& sv = session_.services();
  if (cmd == "network") {
    sv.network.reachable = w[1] == "on";
  } else if (cmd == "frames") {
    runFrames(std::stol(w[1]));
  } else if (cmd == "wait") {
    const double frames = std::stod(w[1]) * fps_;
    runFrames(static_cast<long>(std::ceil(frames - 1e-9)));
  } else if (cmd == "press") {
    // Only where a player's click on a screen of the session's size could press it.
    vg::GameObject& o = object(c, w[1]);
    auto* b = o.getComponent<vg::Button>();
    if (!b) throw Failure{kExpectationFailed, "\"" + w[1] + "\" has no button"};
    const auto& screen = session_.options();
    const vg::ButtonReach reach = vg::reachOf(session_.world(), *b, static_cast<float>(screen.screenWidth),
                                              static_cast<float>(screen.screenHeight));
    if (!reach.reachable()) throw Failure{kExpectationFailed, "\"" + w[1] + "\" cannot be pressed: " + reach.why()};
    b->press();
  } else if (cmd == "key") {
    const vg::Key k = *vg::keyFromName(w[2]);
    if (w[1] == "up") {
      sv.input.release(k);
    } else {
      sv.input.press(k);
      if (w[1] == "tap") tapKeys_.push_back(k);
    }
  } else if (cmd == "vkey") {
    if (w[1] == "up") {
      sv.input.releaseVirtual(w[2]);
    } else {
      sv.input.pressVirtual(w[2]);
      if (w[1] == "tap") tapVirtual_.push_back(w[2]);
    }
  } else if (cmd == "move") {
    object(c, w[1]).transform().setPosition({std::stof(w[2]), std::stof(w[3]), std::stof(w[4])});
  } else if (cmd == "restart") {
    session_.restart();
  } else if (cmd == "drive") {
    drive(c);
  } else if (cmd == "walk") {
    walk(c);
  } else if (cmd == "call") {
    call(c);
  } else if (cmd == "expect") {
    expect(c);
  }
}

vg::VehicleController& ScriptRunner::vehicle(const ScriptCommand& c, const std::string& path) {
  vg::GameObject& o = object(c, path);
  auto* v = o.getComponentInParent<vg::VehicleController>();
  if (!v) throw Failure{kExpectationFailed, "\"" + path + "\" is not a vehicle"};
  return *v;
}

std::vector<vg::Vec3> ScriptRunner::points(const ScriptCommand& c, std::size_t from) {
  const auto& w = c.words;
  std::vector<vg::Vec3> out;
  if (w.size() - from == 1) {
    out.push_back(object(c, w[from]).transform().position());
    return out;
  }
  for (std::size_t i = from; i + 2 < w.size(); i += 3) out.push_back({std::stof(w[i]), std::stof(w[i + 1]), std::stof(w[i + 2])});
  return out;
}

void ScriptRunner::drive(const ScriptCommand& c) {
  const auto& w = c.words;
  vg::VehicleController& v = vehicle(c, w[1]);
  if (w[2] == "throttle") v.throttleInput = std::stof(w[3]);
  else if (w[2] == "brake") v.brakeInput = std::stof(w[3]);
  else if (w[2] == "steer") v.steerInput = std::stof(w[3]);
  if (w[2] != "to" && w[2] != "gps") return;
  // Drives along the points (or the GPS's route as it stands) and waits until the car
  // stands at the last one.
  v.driveThrough(w[2] == "gps" ? gpsRoute() : points(c, 3));
  const long limit = static_cast<long>(kDriveTimeLimit * fps_);
  for (long i = 0; i < limit; ++i) {
    if (v.arrived() && v.speed() < 1) {
      v.cancelAutopilot();
      v.brakeInput = 0;
      return;
    }
    if (!v.isActiveAndEnabled()) throw Failure{kExpectationFailed, "the vehicle \"" + w[1] + "\" stopped being driven"};
    runFrames(1);
  }
  v.cancelAutopilot();
  throw Failure{kExpectationFailed, "the vehicle \"" + w[1] + "\" did not get there within " +
                                        std::to_string(static_cast<int>(kDriveTimeLimit)) + " game seconds"};
}

std::vector<vg::Vec3> ScriptRunner::gpsRoute() {
  const auto* gps = session_.world().findObjectOfType<game::GPS>();
  if (!gps) throw Failure{kExpectationFailed, "the scene has no GPS"};
  if (!gps->gpsAtivado || gps->rota.empty()) throw Failure{kExpectationFailed, "the GPS has no route to follow"};
  std::vector<vg::Vec3> out;
  for (int i : gps->rota) out.push_back(gps->waypointPosition(i));
  return out;
}

void ScriptRunner::walk(const ScriptCommand& c) {
  const auto& w = c.words;
  vg::GameObject& o = object(c, w[1]);
  auto* ch = o.getComponent<vg::Character>();
  if (!ch) throw Failure{kExpectationFailed, "\"" + w[1] + "\" is not a character"};
  if (!ch->isActiveAndEnabled()) throw Failure{kExpectationFailed, "the character \"" + w[1] + "\" is not in the scene"};
  ch->walkTo(points(c, 3).back());
  const long limit = static_cast<long>(kDriveTimeLimit * fps_);
  for (long i = 0; i < limit && ch->walking(); ++i) {
    if (!ch->isActiveAndEnabled()) throw Failure{kExpectationFailed, "the character \"" + w[1] + "\" left the scene"};
    runFrames(1);
  }
  if (ch->walking()) throw Failure{kExpectationFailed, "the character \"" + w[1] + "\" did not get there"};
}

void ScriptRunner::call(const ScriptCommand& c) {
  const auto& w = c.words;
  vg::GameObject& o = object(c, w[1]);
  const auto dot = w[2].find('.');
  const std::string cls = w[2].substr(0, dot), op = w[2].substr(dot + 1);
  vg::Value arg;
  auto parseArg = [&](vg::ArgKind kind) {
    if (kind == vg::ArgKind::None) {
      if (w.size() == 4) throw Failure{kBadScript, w[2] + " takes no argument"};
      return;
    }
    if (w.size() != 4) throw Failure{kBadScript, w[2] + " needs an argument (" + vg::argKindName(kind) + ")"};
    const std::string& a = w[3];
    long i;
    double d;
    switch (kind) {
      case vg::ArgKind::Bool:
        if (a != "true" && a != "false") throw Failure{kBadScript, "\"" + a + "\" is not true or false"};
        arg = a == "true";
        break;
      case vg::ArgKind::Int:
        if (!isInt(a, &i)) throw Failure{kBadScript, "\"" + a + "\" is not a whole number"};
        arg = static_cast<int>(i);
        break;
      case vg::ArgKind::Float:
        if (!isNumber(a, &d)) throw Failure{kBadScript, "\"" + a + "\" is not a number"};
        arg = static_cast<float>(d);
        break;
      default: arg = a;
    }
  };
  if (cls == "GameObject") {
    const vg::ObjectOperation* oop = vg::findObjectOperation(op);
    if (!oop) throw Failure{kBadScript, "objects have no operation \"" + op + "\""};
    parseArg(oop->arg);
    oop->call(o, arg);
    return;
  }
  vg::Component* comp = o.getComponent(cls);
  if (!comp) throw Failure{kExpectationFailed, "\"" + w[1] + "\" has no " + cls + " component"};
  const vg::Operation* operation = comp->classInfo().findOperation(op);
  if (!operation) throw Failure{kBadScript, cls + " has no operation \"" + op + "\""};
  parseArg(operation->arg);
  operation->call(*comp, arg);
}

void ScriptRunner::expect(const ScriptCommand& c) {
  const auto& w = c.words;
  const std::string& what = w[1];
  auto failIf = [](bool bad, const std::string& msg) {
    if (bad) throw Failure{kExpectationFailed, msg};
  };
  auto numeric = [&](double actual, const std::string& op, const std::string& expected, const std::string& label) {
    const double e = std::stod(expected);
    failIf(!compare(actual, op, e), label + " is " + numberText(actual) + ", expected " + op + " " + expected);
  };
  if (what == "balance") {
    numeric(game::DataGame::Result, w[2], w[3], "the balance");
  } else if (what == "static") {
    const auto* s = game::DataGame::findStatic(w[2]);
    const double v = std::visit([](auto* p) { return static_cast<double>(*p); }, s->ref);
    numeric(v, w[3], w[4], w[2]);
  } else if (what == "tagged") {
    numeric(static_cast<double>(session_.world().findAllWithTag(w[2]).size()), w[3], w[4],
            "the number of objects tagged \"" + w[2] + "\"");
  } else if (what == "speed") {
    numeric(vehicle(c, w[2]).speed(), w[3], w[4], "the speed of \"" + w[2] + "\" (km/h)");
  } else if (what == "fuel") {
    numeric(vehicle(c, w[2]).fuelLevel, w[3], w[4], "the fuel of \"" + w[2] + "\" (litres)");
  } else if (what == "position" || what == "euler") {
    const vg::Transform& t = object(c, w[2]).transform();
    const vg::Vec3 actual = what == "position" ? t.position() : t.eulerAngles();
    const vg::Vec3 expected{std::stof(w[3]), std::stof(w[4]), std::stof(w[5])};
    const float tolerance = w.size() == 7 ? std::stof(w[6]) : 0.01f;
    auto near = [&](float a, float e) {
      if (what == "euler") {  // angles compare modulo 360
        float d = std::fmod(std::fabs(a - e), 360.0f);
        return std::fmin(d, 360.0f - d) <= tolerance;
      }
      return std::fabs(a - e) <= tolerance;
    };
    failIf(!(near(actual.x, expected.x) && near(actual.y, expected.y) && near(actual.z, expected.z)),
           "the " + what + " of \"" + w[2] + "\" is (" + numberText(actual.x) + ", " + numberText(actual.y) + ", " +
               numberText(actual.z) + "), expected (" + w[3] + ", " + w[4] + ", " + w[5] + ")");
  } else if (what == "field") {
    const auto dot = w[3].find('.');
    const std::string cls = w[3].substr(0, dot), name = w[3].substr(dot + 1);
    vg::Component* comp = object(c, w[2]).getComponent(cls);
    failIf(!comp, "\"" + w[2] + "\" has no " + cls + " component");
    FieldReader reader(name);
    comp->fields(reader);
    failIf(!reader.value, cls + " has no plain field \"" + name + "\"");
    const std::string label = cls + "." + name + " on \"" + w[2] + "\"";
    if (const std::string* s = std::get_if<std::string>(&*reader.value)) {
      failIf(w[4] != "==" && w[4] != "!=", label + " is a text; compare it with == or !=");
      failIf((*s == w[5]) != (w[4] == "=="), label + " is \"" + *s + "\"");
      return;
    }
    double expected;
    if (w[5] == "true" || w[5] == "false") expected = w[5] == "true" ? 1 : 0;
    else failIf(!isNumber(w[5], &expected), label + " is a number; \"" + w[5] + "\" is not one");
    numeric(std::get<double>(*reader.value), w[4], numberText(expected), label);
  } else if (what == "active" || what == "inactive") {
    const bool active = object(c, w[2]).activeInHierarchy();
    failIf(active != (what == "active"), "\"" + w[2] + "\" is " + (active ? "active" : "inactive"));
  } else if (what == "enabled" || what == "disabled") {
    vg::Component* comp = object(c, w[2]).getComponent(w[3]);
    failIf(!comp, "\"" + w[2] + "\" has no " + w[3] + " component");
    failIf(comp->enabled() != (what == "enabled"),
           w[3] + " on \"" + w[2] + "\" is " + (comp->enabled() ? "enabled" : "disabled"));
  } else if (what == "text") {
    auto* t = object(c, w[2]).getComponent<vg::Text>();
    failIf(!t, "\"" + w[2] + "\" has no text");
    failIf(t->text != w[3], "the text of \"" + w[2] + "\" is \"" + t->text + "\", expected \"" + w[3] + "\"");
  } else if (what == "log") {
    failIf(!session_.log().contains(w[2]), "no line containing \"" + w[2] + "\" was logged");
  } else if (what == "store") {
    const auto value = session_.store().get(w[2]);
    if (w[3] == "absent" || w[3] == "present") {
      failIf(value.has_value() != (w[3] == "present"), "the store entry \"" + w[2] + "\" is " + (value ? "present" : "absent"));
      return;
    }
    failIf(!value, "the store has no entry \"" + w[2] + "\"");
    if (const std::string* s = std::get_if<std::string>(&*value)) {
      failIf(w[3] != "==" && w[3] != "!=", "the entry \"" + w[2] + "\" holds a text; compare it with == or !=");
      failIf((*s == w[4]) != (w[3] == "=="), "the entry \"" + w[2] + "\" is \"" + *s + "\"");
      return;
    }
    double expected;
    failIf(!isNumber(w[4], &expected), "the entry \"" + w[2] + "\" holds a number; \"" + w[4] + "\" is not one");
    const double actual = std::visit(
        [](const auto& v) -> double {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return 0;
          else return static_cast<double>(v);
        },
        *value);
    numeric(actual, w[3], w[4], "the store entry \"" + w[2] + "\"");
  }
}

}  // namespace app