// The runner's commands that read and set what the game holds: fields through the
// reflection, the render settings, named values, the save and the audio.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/headless/FieldAccess.h"
#include "app/headless/ScriptFailure.h"
#include "app/headless/ScriptRunner.h"
#include "game/platform/GameObject.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/ui/WidgetLayout.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleController.h"

namespace app {
namespace {

// Nine significant digits are enough to tell any two floats apart, so a message can show why a
// close comparison failed: 0.1f widened to double prints as 0.100000001, while 2.5 stays "2.5".
std::string numberText(double v) {
  std::ostringstream s;
  s.precision(9);
  s << v;
  return s.str();
}

// The message is an argument, so it is built even when the check passes. Whatever it reads must be
// valid in both cases; a null has to be ruled out by an earlier call.
void failIf(bool bad, const std::string& message) {
  if (bad) throw ScriptFailure{ScriptRunner::kExpectationFailed, message};
}

// The index may equal the word count, which gives an empty list, but must not exceed it.
std::vector<std::string> wordsFrom(const ScriptCommand& c, std::size_t from) {
  return {c.words.begin() + static_cast<std::ptrdiff_t>(from), c.words.end()};
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

// A field found, with what to call it in a message.
struct FoundField {
  FieldSlot slot;
  std::string label;
};

// The written name splits at its first dot, so "Light.color.r" looks up the field "color.r". A
// lookup error is thrown again with the label in front and its badScript flag kept, because run()
// picks the exit code by that flag.
FoundField componentField(vg::Component& comp, const std::string& path, const std::string& written) {
  const std::string cls = written.substr(0, written.find('.')), name = written.substr(written.find('.') + 1);
  const std::string label = written + " on \"" + path + "\"";
  try {
    return {findField([&](vg::FieldVisitor& v) { comp.fields(v); }, name), label};
  } catch (const FieldError& e) {
    throw FieldError(label + ": " + e.what(), e.badScript);
  }
}

// The scene's look and the engine's quality settings and screen, under one set of names.
FoundField renderField(vg::Services& services, const std::string& name) {
  const std::string label = "the render setting " + name;
  try {
    return {findField([&](vg::FieldVisitor& v) {
              services.render.fields(v);
              services.graphics.fields(v);
            }, name), label};
  } catch (const FieldError& e) {
    throw FieldError(label + ": " + e.what(), e.badScript);
  }
}

// Two kinds of failure leave here. A comparison that cannot be made stays a FieldError with its
// badScript flag; one that can be made but is false becomes a ScriptFailure with
// kExpectationFailed, showing the actual and the expected value.
void expectSlot(const FoundField& f, const std::string& op, const std::vector<std::string>& expected) {
  bool holds;
  try {
    holds = fieldCompares(f.slot, op, expected);
  } catch (const FieldError& e) {
    throw FieldError(f.label + ": " + e.what(), e.badScript);
  }
  failIf(!holds, f.label + " is " + fieldText(f.slot) + ", expected " + op + " " + joined(expected));
}

// Inside this helper setField is the free function, not the ScriptRunner member of the same name.
void setSlot(const FoundField& f, const std::vector<std::string>& words, const vg::World& world) {
  try {
    setField(f.slot, words, world);
  } catch (const FieldError& e) {
    throw FieldError(f.label + ": " + e.what(), e.badScript);
  }
}

}  // namespace

// Word 2 is the object's path, word 3 is "Class.field" and everything from word 4 on is the value,
// which may span several words. component() throws on a missing object or class before anything is
// set.
void ScriptRunner::setField(const ScriptCommand& c) {
  const auto& w = c.words;
  vg::Component& comp = component(w[2], w[3].substr(0, w[3].find('.')));
  setSlot(componentField(comp, w[2], w[3]), wordsFrom(c, 4), session_.world());
}

// No object path is involved, so the value starts one word earlier than in setField().
void ScriptRunner::setRender(const ScriptCommand& c) {
  setSlot(renderField(session_.services(), c.words[2]), wordsFrom(c, 3), session_.world());
}

// The "text" form compares a single word exactly and takes no operator. The other form has its
// operator at word 4 and the operands after it.
void ScriptRunner::expectField(const ScriptCommand& c) {
  const auto& w = c.words;
  if (w[1] == "text") {
    auto* t = object(w[2]).getComponent<vg::Text>();
    // Has to come before the comparison, which reads t for its message as well as for its test.
    failIf(!t, "\"" + w[2] + "\" has no text");
    failIf(t->text != w[3], "the text of \"" + w[2] + "\" is \"" + t->text + "\", expected \"" + w[3] + "\"");
    return;
  }
  vg::Component& comp = component(w[2], w[3].substr(0, w[3].find('.')));
  expectSlot(componentField(comp, w[2], w[3]), w[4], wordsFrom(c, 5));
}

void ScriptRunner::expectRender(const ScriptCommand& c) {
  expectSlot(renderField(session_.services(), c.words[2]), c.words[3], wordsFrom(c, 4));
}

// Each branch fills in the actual value and its label; the comparison at the end is shared. The
// expected word goes through std::stod, whose exceptions run() reports as a bad script.
void ScriptRunner::expectNumber(const ScriptCommand& c) {
  const auto& w = c.words;
  const std::string& what = w[1];
  double actual = 0;
  std::string label;
  if (what == "balance") {
    actual = namedValue("balance", false).get();
    label = "the balance";
  } else if (what == "static") {
    actual = namedValue(w[2], true).get();
    label = w[2];
  } else if (what == "tagged") {
    actual = static_cast<double>(session_.world().findAllWithTag(w[2]).size());
    label = "the number of objects tagged \"" + w[2] + "\"";
  } else if (what == "speed") {
    actual = vehicle(w[2]).speed();
    label = "the speed of \"" + w[2] + "\" (km/h)";
  } else if (what == "fuel") {
    actual = vehicle(w[2]).fuelLevel;
    label = "the fuel of \"" + w[2] + "\" (litres)";
  } else if (what == "layer") {
    actual = object(w[2]).layer();
    label = "the layer of \"" + w[2] + "\"";
  } else if (what == "notifications") {
    actual = static_cast<double>(session_.services().notifications.pending().size());
    label = "the number of pending notifications";
  } else if (what == "notification") {
    const vg::LocalNotifications& n = session_.services().notifications;
    // Guards the front() calls below, which are undefined on an empty container.
    failIf(n.pending().empty(), "no notification is pending");
    // Only the first pending notification is measured: a fireTime of 90 with the clock at 60 gives
    // 30.
    actual = n.pending().front().fireTime - n.now();
    label = "the seconds until \"" + n.pending().front().title + "\" is due";
  }
  // These two name nothing further, so the operator follows at once: with balance at word 1, ">="
  // is word 2 and "100" word 3. For a tagged count the tag is word 2, which moves the operator to
  // word 3 and the number to word 4.
  const std::size_t op = what == "balance" || what == "notifications" ? 2 : 3;
  failIf(!compare(actual, w[op], std::stod(w[op + 1])),
         label + " is " + numberText(actual) + ", expected " + w[op] + " " + w[op + 1]);
}

// A word other than "position" or "euler" reads the local scale. A seventh word replaces the
// default tolerance of 0.01 for all three axes.
void ScriptRunner::expectVector(const ScriptCommand& c) {
  const auto& w = c.words;
  const std::string& what = w[1];
  const vg::Transform& t = object(w[2]).transform();
  const vg::Vec3 actual = what == "position" ? t.position() : what == "euler" ? t.eulerAngles() : t.localScale();
  const vg::Vec3 expected{std::stof(w[3]), std::stof(w[4]), std::stof(w[5])};
  const float tolerance = w.size() == 7 ? std::stof(w[6]) : 0.01f;
  auto near = [&](float a, float e) {
    if (what == "euler") {  // angles compare modulo 360
      // Takes the shorter way round the circle: 359.5 against 0.5 differ by 359, and the smaller
      // of 359 and 1 is 1. An angle of -90 matches 270, since 360 reduces to 0.
      float d = std::fmod(std::fabs(a - e), 360.0f);
      return std::fmin(d, 360.0f - d) <= tolerance;
    }
    return std::fabs(a - e) <= tolerance;
  };
  failIf(!(near(actual.x, expected.x) && near(actual.y, expected.y) && near(actual.z, expected.z)),
         "the " + what + " of \"" + w[2] + "\" is (" + numberText(actual.x) + ", " + numberText(actual.y) + ", " +
             numberText(actual.z) + "), expected (" + w[3] + ", " + w[4] + ", " + w[5] + ")");
}

// The expected edges are words 3 to 6 in the order left, top, right, bottom, so the last two are
// positions and not a width and height.
void ScriptRunner::expectRect(const ScriptCommand& c) {
  const auto& w = c.words;
  const vg::GameObject& o = object(w[2]);
  const auto& screen = session_.options();
  // Laid out as the window lays it out, on a screen of the session's size.
  const auto items = vg::layoutWidgets(session_.world(), static_cast<float>(screen.screenWidth),
                                       static_cast<float>(screen.screenHeight));
  // Matched by address, so another object with the same name cannot be taken for this one.
  const auto it = std::find_if(items.begin(), items.end(), [&](const vg::WidgetItem& i) { return i.object == &o; });
  failIf(it == items.end(), "\"" + w[2] + "\" is not laid out on the screen (not shown, or no widget of its own)");
  const vg::PixelRect& r = it->rect;
  // An eighth word sets the tolerance. By default an edge may be off by half a pixel inclusive:
  // 100.5 passes for 100.
  const float tolerance = w.size() == 8 ? std::stof(w[7]) : 0.5f;
  const float actual[] = {r.left, r.top, r.right, r.bottom};
  bool same = true;
  for (int i = 0; i < 4; ++i) same = same && std::fabs(actual[i] - std::stof(w[3 + i])) <= tolerance;
  failIf(!same, "the rectangle of \"" + w[2] + "\" is (" + numberText(r.left) + ", " + numberText(r.top) + ", " +
                    numberText(r.right) + ", " + numberText(r.bottom) + "), expected (" + w[3] + ", " + w[4] + ", " +
                    w[5] + ", " + w[6] + ")");
}

// Three forms share this command: writes since the mark, presence of an entry, and comparison of
// its value. The words "written" and "unwritten" are tested first, so they are not looked up as
// entry names.
void ScriptRunner::expectStore(const ScriptCommand& c) {
  const auto& w = c.words;
  if (w[2] == "written" || w[2] == "unwritten") {
    const std::uint64_t since = session_.storeCommits() - storeMark_;
    // Fails when the two truths differ: two commits since the mark with "unwritten" gives true
    // against false.
    failIf((since > 0) != (w[2] == "written"), since ? "the save was written " + std::to_string(since) + " times since the mark"
                                                     : std::string("the save was not written since the mark"));
    return;
  }
  const auto value = session_.store().get(w[2]);
  if (w[3] == "absent" || w[3] == "present") {
    failIf(value.has_value() != (w[3] == "present"), "the store entry \"" + w[2] + "\" is " + (value ? "present" : "absent"));
    return;
  }
  // From here on the entry exists, which the dereferences below rely on.
  failIf(!value, "the store has no entry \"" + w[2] + "\"");
  if (const std::string* s = std::get_if<std::string>(&*value)) {
    if (w[3] != "==" && w[3] != "!=")
      throw ScriptFailure{kExpectationFailed, "the entry \"" + w[2] + "\" holds a text; compare it with == or !="};
    // Both operators in one test: "a" against "b" with != gives false on both sides, so the check
    // passes.
    failIf((*s == w[4]) != (w[3] == "=="), "the entry \"" + w[2] + "\" is \"" + *s + "\"");
    return;
  }
  double expected;
  // isNumber() also fills in expected, so the comparison below needs this call and not just its
  // answer.
  failIf(!isNumber(w[4], &expected), "the entry \"" + w[2] + "\" holds a number; \"" + w[4] + "\" is not one");
  const double actual = std::visit(
      [](const auto& v) -> double {
        // Texts have returned above. This branch is there because the visitor must compile for
        // every type the variant holds.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return 0;
        else return static_cast<double>(v);
      },
      *value);
  failIf(!compare(actual, w[3], expected),
         "the store entry \"" + w[2] + "\" is " + numberText(actual) + ", expected " + w[3] + " " + w[4]);
}

// An object may carry several sources. "playing" is met if one of those now playing has the clip,
// whatever the others play; "silent" needs all of them to be still.
void ScriptRunner::expectAudio(const ScriptCommand& c) {
  const auto& w = c.words;
  const auto sources = object(w[2]).getComponents<vg::AudioSource>();
  failIf(sources.empty(), "\"" + w[2] + "\" has no audio source");
  std::string playing;
  bool found = false;
  for (const vg::AudioSource* s : sources) {
    if (!s->isPlaying()) continue;
    playing += (playing.empty() ? "\"" : ", \"") + s->clip + "\"";
    // Word 3 is read only for "playing", since "silent" has no use for a clip name.
    found = found || (w[1] == "playing" && s->clip == w[3]);
  }
  if (w[1] == "silent") failIf(!playing.empty(), "\"" + w[2] + "\" plays " + playing);
  else failIf(!found, "\"" + w[2] + "\" plays " + (playing.empty() ? std::string("nothing") : playing) + ", not \"" + w[3] + "\"");
}

}  // namespace app
