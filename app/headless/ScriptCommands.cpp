// The script language, one row per command: its form, its help line and its action. The
// checker matches every line against these forms before the script runs, so an action may
// take its words as the form promises.
#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/headless/ScriptFailure.h"
#include "app/headless/ScriptRunner.h"
#include "game/platform/GameObject.h"

namespace app {

// Gives callers outside the class the same table that ScriptRunner uses, by reference and without
// a copy.
const std::vector<CommandRow>& scriptCommands() { return ScriptRunner::commandTable(); }

// Being a member lets the lambdas below use the runner's own members, such as session_ and fps_.
// They capture nothing and get the runner and the command as arguments, so one table can serve any
// runner. Actions that throw here use kBadScript for values or an order the script got wrong, and
// kExpectationFailed when the game's state is not what the line needs.
const std::vector<CommandRow>& ScriptRunner::commandTable() {
  using R = ScriptRunner;
  using C = const ScriptCommand&;
  // Built on the first call and kept until the program ends. words[0] is the command's first word,
  // so in "frames N" the count is words[1]. In "wait" the small subtraction cancels rounding noise
  // before the ceiling: 1.1 seconds at 50 frames a second multiplies out slightly above 55, and
  // would otherwise cost a 56th frame.
  static const std::vector<CommandRow> rows = {
      {"frames N", "game time: N frames at the script's frame rate",
       [](R& r, C c) { r.runFrames(std::stol(c.words[1])); }},
      {"wait SECONDS", "game time in seconds, rounded up to whole frames",
       [](R& r, C c) { r.runFrames(static_cast<long>(std::ceil(std::stod(c.words[1]) * r.fps_ - 1e-9))); }},
      {"press PATH", "the button on that object (must be shown and interactable)", [](R& r, C c) { r.press(c.words[1]); }},
      {"key down|up|tap KEY", "a keyboard key (\"e\", \"space\", \"left\"); a tap holds it one frame",
       [](R& r, C c) { r.key(c); }},
      {"vkey down|up|tap NAME", "an on-screen virtual key", [](R& r, C c) { r.key(c); }},
      {"axis horizontal|vertical NUMBER", "a gamepad's stick and triggers on that axis, -1 to 1, held until changed",
       [](R& r, C c) {
         const float v = std::stof(c.words[2]);
         // Written as a negated range so that NaN, which fails each comparison, is refused too.
         // The ends -1 and 1 are allowed.
         if (!(v >= -1 && v <= 1)) throw ScriptFailure{kBadScript, "an axis goes from -1 to 1, not " + c.words[2]};
         // The form admits only the two lower-case words, so anything other than "horizontal" must
         // be "vertical"; the input service is given the capitalised names.
         r.session_.services().input.setAxisOverride(c.words[1] == "horizontal" ? "Horizontal" : "Vertical", v);
       }},
      {"network on|off", "internet reachability",
       [](R& r, C c) { r.session_.services().network.reachable = c.words[1] == "on"; }},
      {"advert fill NUMBER", "the share of advert loads that find an advert, 0 to 1 (drawn from the seed)",
       [](R& r, C c) {
         const float share = std::stof(c.words[2]);
         // The same negated form as for the axis: 0 and 1 pass, while NaN and anything outside
         // them is refused before the setting changes.
         if (!(share >= 0 && share <= 1))
           throw ScriptFailure{kBadScript, "\"" + c.words[2] + "\" is not a share from 0 to 1"};
         r.session_.services().ads.settings().fillRate = share;
       }},
      {"advert latency SECONDS", "how long an advert load takes to answer",
       [](R& r, C c) { r.session_.services().ads.settings().latency = std::stof(c.words[2]); }},
      {"advert duration SECONDS", "how long a full-screen advert stays up unless closed",
       [](R& r, C c) { r.session_.services().ads.settings().showSeconds = std::stof(c.words[2]); }},
      {"advert close", "close the full-screen advert on the screen, as the player's close button",
       [](R& r, C) {
         // With nothing to close the line fails as an expectation and not as a bad script, since
         // whether an advert is up depends on how the run went.
         if (!r.session_.services().ads.closeOnScreen())
           throw ScriptFailure{kExpectationFailed, "no advert is on the screen"};
       }},
      {"device WHOLE WHOLE", "the device's own screen, width and height in pixels, as --device gives it, before the scene starts",
       [](R& r, C c) {
         // Width is words[1] and height is words[2]. Both are checked before either is used, so a
         // bad height cannot leave a half-changed screen; 1 and 16384 pass, 0 and 16385 do not.
         for (int i : {1, 2})
           if (const int side = std::stoi(c.words[static_cast<std::size_t>(i)]); side < 1 || side > 16384)
             throw ScriptFailure{kBadScript, "\"" + c.words[static_cast<std::size_t>(i)] + "\" is not a screen side in pixels (1 to 16384)"};
         // Coming too late is a mistake in the order of the script's lines, so it counts as a bad
         // script, although the size itself may be fine.
         if (r.session_.started())
           throw ScriptFailure{kBadScript, "the device's screen is set before the scene starts (before any frames)"};
         r.session_.setDeviceScreen(std::stoi(c.words[1]), std::stoi(c.words[2]));
       }, true},
      {"store set ENTRY int WHOLE", "a whole-number save entry, before the scene starts or between frames",
       [](R& r, C c) { r.seedStore(c); }, true},
      {"store set ENTRY float NUMBER", "a number save entry, likewise", [](R& r, C c) { r.seedStore(c); }, true},
      {"store set ENTRY string TEXT", "a text save entry, likewise", [](R& r, C c) { r.seedStore(c); }, true},
      {"move PATH X Y Z", "world position",
       [](R& r, C c) {
         // words[1] is the path, so the coordinates start at words[2]. They go to the transform in
         // one call, and the object is never seen with only some of them changed.
         r.object(c.words[1]).transform().setPosition(
             {std::stof(c.words[2]), std::stof(c.words[3]), std::stof(c.words[4])});
       }},
      {"rotate PATH X Y Z", "world rotation, Euler angles in degrees",
       [](R& r, C c) {
         r.object(c.words[1]).transform().setEulerAngles(
             {std::stof(c.words[2]), std::stof(c.words[3]), std::stof(c.words[4])});
       }},
      {"enable|disable PATH COMPONENT", "switch a component on or off",
       [](R& r, C c) { r.component(c.words[1], c.words[2]).setEnabled(c.words[0] == "enable"); }},
      {"set field PATH Class.Field VALUE\xE2\x80\xA6", "a field of a component, of any kind (see Fields below)",
       [](R& r, C c) { r.setField(c); }},
      {"set balance NUMBER", "the money balance", [](R& r, C c) { r.namedValue("balance", false).set(std::stod(c.words[2])); }},
      {"set static STATIC NUMBER", "a saved static by its game name (\"Carro3Float\")",
       [](R& r, C c) {
         const vg::NamedValue& v = r.namedValue(c.words[2], true);
         // Read as a double so that the range check below sees the full value; going straight to
         // an int would lose or reject it before a clear message could be given.
         const double value = std::stod(c.words[3]);
         // Only statics marked `whole` are limited: 2147483647 passes and 2147483648 is refused.
         // Both limits are exact as doubles, so the comparison itself does not round.
         if (v.whole && !(value >= INT_MIN && value <= INT_MAX))
           throw ScriptFailure{kBadScript, "\"" + c.words[2] + "\" holds a whole number; \"" + c.words[3] + "\" is beyond an int"};
         v.set(value);
       }},
      {"set render NAME VALUE\xE2\x80\xA6", "a render setting: fog, fogMode, fogDensity, fogColor, ambientLight, skybox; qualityLevel, shadows, antiAliasing, anisotropicFiltering, screenWidth, screenHeight, fullScreen",
       [](R& r, C c) { r.setRender(c); }},
      {"gallery pick FILE", "answer the pending gallery pick with this picture file, as the player choosing it",
       [](R& r, C c) { r.answerGallery(c.words[2]); }},
      {"gallery cancel", "answer the pending gallery pick with a cancel", [](R& r, C) { r.answerGallery(std::nullopt); }},
      {"file remove FILE", "delete a file, as the player deleting a picture outside the game",
       [](R&, C c) {
         // With an error_code the call reports failure by its result and does not throw a
         // filesystem exception, so the script gets a ScriptFailure either way.
         std::error_code error;
         // remove returns false both when deleting fails and when there is nothing to delete. Only
         // the first sets `error`, which is how the message tells the two apart.
         if (!std::filesystem::remove(c.words[2], error))
           throw ScriptFailure{kExpectationFailed, "cannot remove \"" + c.words[2] + "\"" +
                                                       (error ? ": " + error.message() : ": no such file")};
       }},
      {"restart", "close and reopen the game on the same save", [](R& r, C) { r.session_.restart(); }},
      {"drive PATH throttle|brake|steer NUMBER", "the car kit's inputs, held until changed", [](R& r, C c) { r.drive(c); }},
      {"drive PATH to POINTS", "autopilot through TARGET_PATH or X Y Z [X Y Z …]; waits until the car stands at the last",
       [](R& r, C c) { r.drive(c); }},
      {"drive PATH gps", "autopilot along the route the GPS shows, to its end", [](R& r, C c) { r.drive(c); }},
      {"walk PATH to POINTS", "the on-foot character walks to TARGET_PATH or X Y Z", [](R& r, C c) { r.walk(c); }},
      {"call PATH Class.Operation [ARG]", "run a bound operation, as a scene binding would", [](R& r, C c) { r.call(c); }},
      {"echo TEXT\xE2\x80\xA6", "a note in the output", [](R&, C) {}, true},
      {"dump PATH", "print the object, its children and every field of their components",
       [](R& r, C c) { r.dump(c.words[1]); }},
      {"mark store", "remember how often the save was written so far, for expect store written",
       [](R& r, C) { r.storeMark_ = r.session_.storeCommits(); }, true},
      {"expect balance OP NUMBER", "the money balance", [](R& r, C c) { r.expectNumber(c); }},
      {"expect static STATIC OP NUMBER", "a saved static by its game name", [](R& r, C c) { r.expectNumber(c); }},
      {"expect tagged TAG OP NUMBER", "how many active objects carry the tag", [](R& r, C c) { r.expectNumber(c); }},
      {"expect speed PATH OP NUMBER", "a vehicle's speed in km/h", [](R& r, C c) { r.expectNumber(c); }},
      {"expect fuel PATH OP NUMBER", "a vehicle's fuel in litres", [](R& r, C c) { r.expectNumber(c); }},
      {"expect layer PATH OP NUMBER", "the object's drawing layer (0 to 31)", [](R& r, C c) { r.expectNumber(c); }},
      {"expect notifications OP NUMBER", "how many of the device's notifications are pending", [](R& r, C c) { r.expectNumber(c); }},
      {"expect notification due OP NUMBER", "the seconds until the first pending notification is due", [](R& r, C c) { r.expectNumber(c); }},
      {"expect position|euler PATH X Y Z [TOLERANCE]", "world position, or world rotation in degrees",
       [](R& r, C c) { r.expectVector(c); }},
      {"expect scale PATH X Y Z [TOLERANCE]", "the object's own scale (local, as the scene writes it)",
       [](R& r, C c) { r.expectVector(c); }},
      {"expect rect PATH LEFT TOP RIGHT BOTTOM [TOLERANCE]",
       "a shown widget's rectangle on the screen in pixels, from the top left", [](R& r, C c) { r.expectRect(c); }},
      {"expect active|inactive PATH", "shown in the hierarchy, or not",
       [](R& r, C c) {
         // Asks about the whole hierarchy and not just the object's own switch, so an object that
         // is switched on under an inactive parent counts as inactive.
         const bool active = r.object(c.words[2]).activeInHierarchy();
         // One comparison serves both forms. For "expect inactive" on an active object, `active`
         // is true and the word test is false, so the two differ and the line fails, naming the
         // state found.
         if (active != (c.words[1] == "active"))
           throw ScriptFailure{kExpectationFailed, "\"" + c.words[2] + "\" is " + (active ? "active" : "inactive")};
       }},
      {"expect enabled|disabled PATH COMPONENT", "a component switched on or off",
       [](R& r, C c) {
         // Looks at the component's own switch only. Unlike the check above, it does not ask
         // whether the object is active, so a component can pass as enabled on a hidden object.
         const bool on = r.component(c.words[2], c.words[3]).enabled();
         if (on != (c.words[1] == "enabled"))
           throw ScriptFailure{kExpectationFailed,
                               c.words[3] + " on \"" + c.words[2] + "\" is " + (on ? "enabled" : "disabled")};
       }},
      {"expect text PATH TEXT", "what the object's Text shows", [](R& r, C c) { r.expectField(c); }},
      {"expect log TEXT", "a line containing TEXT was logged",
       [](R& r, C c) {
         // Checked once, at the moment the line runs. A message that the game logs later does not
         // count, so the script has to let enough frames pass first.
         if (!r.session_.log().contains(c.words[2]))
           throw ScriptFailure{kExpectationFailed, "no line containing \"" + c.words[2] + "\" was logged"};
       }},
      {"expect store ENTRY OP VALUE", "a save entry", [](R& r, C c) { r.expectStore(c); }},
      {"expect store ENTRY absent|present", "whether the save holds the entry", [](R& r, C c) { r.expectStore(c); }},
      {"expect store written|unwritten", "whether the save was written since the last mark store (or the start)",
       [](R& r, C c) { r.expectStore(c); }, true},
      {"expect field PATH Class.Field OP VALUE\xE2\x80\xA6", "a field of a component, of any kind (see Fields below)",
       [](R& r, C c) { r.expectField(c); }},
      {"expect render NAME OP VALUE\xE2\x80\xA6", "a render setting, named as for set render",
       [](R& r, C c) { r.expectRender(c); }},
      {"expect advert shown|none", "a full-screen advert is on the screen, or none is",
       [](R& r, C c) {
         // Only whether there is an advert matters here, so the pointer is reduced to a bool at
         // once and not kept.
         const bool shown = r.session_.services().ads.onScreen() != nullptr;
         // The failure is thrown only when the state differs from the word, so the message can
         // simply state what is there: "expect advert none" with an advert up reports that one is
         // on the screen.
         if (shown != (c.words[2] == "shown"))
           throw ScriptFailure{kExpectationFailed, shown ? "an advert is on the screen" : "no advert is on the screen"};
       }},
      {"expect playing PATH CLIP", "an audio source on the object plays that clip", [](R& r, C c) { r.expectAudio(c); }},
      {"expect silent PATH", "no audio source on the object plays", [](R& r, C c) { r.expectAudio(c); }},
  };
  // Returning a reference is sound because `rows` is static and outlives the call.
  return rows;
}

}  // namespace app
