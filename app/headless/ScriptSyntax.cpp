/*
 * Turns script text into checked commands, and holds the number, comparison and quoting helpers
 * that go with the language. Text is cut into lines, each line into words, and the words are tried
 * against the forms of the table from scriptCommands(); each upper-case word of a form is looked
 * up in a table of word kinds that checks what was written there. The first bad line throws, so a
 * caller gets either the whole script or nothing. The checkers share one convention: an empty
 * string means the word fits, "-" asks for the command's form to be shown, and other text is the
 * message itself.
 */
#include "app/headless/ScriptSyntax.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include "game/platform/Input.h"
#include "game/GameClasses.h"
#include "game/platform/Reflection.h"

namespace app {

// Only the quote and the backslash are escaped, which is what splitWords() undoes inside quotes.
// The word a "b" becomes "a \"b\"", and an empty word becomes "" so that it still counts as a
// word.
std::string scriptWord(const std::string& w) {
  if (!w.empty() && w.find_first_of(" \t\"#\\") == std::string::npos) return w;
  std::string q = "\"";
  for (char c : w) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

// from_chars must consume the whole text, so "12abc", an empty word and a leading space or '+' all
// fail. It does accept "nan" and "inf"; callers that need a finite value check for that
// themselves. `out` is written only on success.
bool isNumber(const std::string& s, double* out) {
  double v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end) return false;
  if (out) *out = v;
  return true;
}

// "1.5" is refused because parsing stops at the dot, short of the end.
bool isInt(const std::string& s, long* out) {
  long v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end) return false;
  if (out) *out = v;
  return true;
}

bool isFloat(const std::string& s, float* out) {
  double v;
  // The range is checked before the cast, since converting a double that a float cannot hold is
  // undefined. NaN needs the isfinite() test: it would pass the comparison with FLT_MAX.
  if (!isNumber(s, &v) || !std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
  if (out) *out = static_cast<float>(v);
  return true;
}

bool isWhole(const std::string& s, int* out) {
  long v;
  if (!isInt(s, &v) || v < INT_MIN || v > INT_MAX) return false;
  if (out) *out = static_cast<int>(v);
  return true;
}

bool isOp(const std::string& s) {
  return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

// An operator that is none of the first five is taken as ">=", so `op` must have passed isOp()
// first.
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
    // A '#' starts a comment only where a word would begin; inside a word, as in a#b, it is kept
    // as a character.
    if (line[i] == '#') break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        // A backslash takes the next character as it stands, whatever it is. This comes before the
        // test for the closing quote, so that \" does not end the word.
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
    // Quoted words are kept even when empty, so "" fills a place in the form.
    words.push_back(std::move(w));
  }
  return words;
}

// What an upper-case word of a form accepts: "" when the word fits, "-" to answer with the
// command's form, or a message of its own.
struct WordKind {
  std::string_view name;
  std::string (*check)(const std::string& word, const vg::ClassRegistry& classes);
};

std::string anyWord(const std::string&, const vg::ClassRegistry&) { return ""; }

// Every number a script writes goes to a float of the game (a position, the balance, a
// field), so it must be one a float can hold: not "nan" or "inf", not beyond 3.4e38.
std::string numberText(const std::string& w) {
  // isFloat() has the last say; the looser isNumber() only picks the message. "1e39" is a finite
  // double beyond a float and gets the range message, while "nan" and "abc" are told they are not
  // numbers.
  double v;
  if (isFloat(w)) return "";
  if (!isNumber(w, &v) || !std::isfinite(v)) return "\"" + w + "\" is not a number";
  return "\"" + w + "\" is beyond the numbers the game holds (3.4e38 either way)";
}
std::string number(const std::string& w, const vg::ClassRegistry&) { return numberText(w); }

// A count or an amount of time, bounded so that a run always ends and its frames fit.
// A count or an amount of time, bounded so that a run always ends and its frames fit. A word
// that is no count at all answers with the command's form.
template <long kMost>
std::string frameCount(const std::string& w, const vg::ClassRegistry&) {
  long v;
  // "-5" and "1.5" get the form as their answer, while a real count over the limit, such as
  // 100000001 against 100000000, gets a message that names the limit.
  if (!isInt(w, &v) || v < 0) return "-";
  return v <= kMost ? "" : "\"" + w + "\" frames are more than the " + std::to_string(kMost) + " a command may play";
}
template <long kMost>
std::string seconds(const std::string& w, const vg::ClassRegistry&) {
  double v;
  if (!isNumber(w, &v) || v < 0) return "-";
  return v <= kMost ? "" : "\"" + w + "\" is not a number of seconds from 0 to " + std::to_string(kMost);
}

std::string whole(const std::string& w, const vg::ClassRegistry&) {
  if (isWhole(w)) return "";
  // "3000000000" passes isInt() where long has 64 bits but not isWhole(), so it is told about the
  // range and not that it is no whole number.
  if (!isInt(w)) return "\"" + w + "\" is not a whole number";
  return "\"" + w + "\" is beyond the whole numbers the save holds (" + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) + ")";
}

// The first dot must have something on both sides: "Car.speed" fits, ".speed" and "Car." do not.
std::string dotted(const std::string& w) {
  const auto dot = w.find('.');
  return dot != std::string::npos && dot > 0 && dot + 1 < w.size() ? "" : "-";
}

// Each upper-case word used in a form needs a row here under exactly that name, except POINTS,
// which matchRow() handles itself; a missing one makes matchRow() throw logic_error.
const WordKind kWordKinds[] = {
    {"PATH", anyWord}, {"NAME", anyWord}, {"TEXT", anyWord}, {"ENTRY", anyWord}, {"TAG", anyWord},
    {"COMPONENT", anyWord}, {"ARG", anyWord}, {"CLIP", anyWord}, {"VALUE", anyWord}, {"FILE", anyWord},
    {"NUMBER", number}, {"X", number}, {"Y", number}, {"Z", number}, {"TOLERANCE", number},
    {"LEFT", number}, {"TOP", number}, {"RIGHT", number}, {"BOTTOM", number},
    {"N", frameCount<kMostFrames>}, {"SECONDS", seconds<kMostSeconds>}, {"WHOLE", whole},
    {"OP", [](const std::string& w, const vg::ClassRegistry&) -> std::string { return isOp(w) ? "" : "-"; }},
    {"KEY", [](const std::string& w, const vg::ClassRegistry&) -> std::string {
       return vg::keyFromName(w) ? "" : "unknown key \"" + w + "\"";
     }},
    {"STATIC", [](const std::string& w, const vg::ClassRegistry& classes) -> std::string {
       return classes.findStatic(w) ? "" : "no saved static named \"" + w + "\"";
     }},
    {"Class.Field", [](const std::string& w, const vg::ClassRegistry&) { return dotted(w); }},
    {"Class.Operation", [](const std::string& w, const vg::ClassRegistry&) -> std::string {
       return dotted(w).empty() ? "" : "expected Class.Operation, found \"" + w + "\"";
     }},
};

const WordKind* findKind(std::string_view name) {
  for (const WordKind& k : kWordKinds)
    if (k.name == name) return &k;
  return nullptr;
}

constexpr std::string_view kRest = "\xE2\x80\xA6";  // "…": the word takes the rest of the line

// One word of a form, taken apart.
struct FormWord {
  std::string_view text;  // without the brackets or the "…"
  bool literal = false;   // written as it stands ("to", "on|off")
  bool optional = false;  // "[TOLERANCE]", only last
  bool rest = false;      // "TEXT…" or POINTS, only last
};

// The views in the result point into `form`, so its text must outlive them. Brackets are taken off
// before the "…" is looked for, and a word counts as literal when its first remaining character is
// a lower-case letter, so "Class.Field" is one to fill in.
std::vector<FormWord> formWords(std::string_view form) {
  std::vector<FormWord> out;
  std::size_t i = 0;
  while (i < form.size()) {
    const std::size_t end = std::min(form.find(' ', i), form.size());
    FormWord f{form.substr(i, end - i)};
    if (f.text.front() == '[') f = {f.text.substr(1, f.text.size() - 2), false, true};
    if (f.text.size() > kRest.size() && f.text.substr(f.text.size() - kRest.size()) == kRest) {
      f.text.remove_suffix(kRest.size());
      f.rest = true;
    }
    if (f.text == "POINTS") f.rest = true;
    f.literal = f.text.front() >= 'a' && f.text.front() <= 'z';
    out.push_back(f);
    i = end + 1;
  }
  return out;
}

// Compares the word with each alternative between the bars: "on|off" fits "on" and "off", but not
// "on|off" itself.
bool literalFits(std::string_view literal, const std::string& word) {
  std::size_t i = 0;
  while (i <= literal.size()) {
    const std::size_t end = std::min(literal.find('|', i), literal.size());
    if (literal.substr(i, end - i) == word) return true;
    i = end + 1;
  }
  return false;
}

// "X Y Z [X Y Z …]" or one object path.
std::string pointsError(const std::vector<std::string>& w, std::size_t from) {
  // matchRow() has already made sure that at least one word is left here. Six numbers are two
  // points; seven, or one number alone, ask for the form, and a single word that is no number is
  // taken as a path.
  const std::size_t count = w.size() - from;
  if (count == 1 && !isNumber(w[from])) return "";
  if (count % 3 != 0) return "-";
  for (std::size_t i = from; i < w.size(); ++i)
    if (std::string e = numberText(w[i]); !e.empty()) return e;
  return "";
}

struct RowMatch {
  bool applies = false;  // every literal word of the form is there as written
  std::string error;     // empty: the line is this command
};

RowMatch matchRow(const CommandRow& row, const std::vector<std::string>& w, const vg::ClassRegistry& classes) {
  const std::vector<FormWord> form = formWords(row.form);
  // Literal words are checked before the count and the values, so a row with another literal is
  // dropped without an error of its own and cannot hide the message of the row that was meant.
  for (std::size_t i = 0; i < form.size(); ++i)
    if (form[i].literal && (i >= w.size() || !literalFits(form[i].text, w[i]))) return {};
  const FormWord& last = form.back();
  const std::size_t n = w.size(), k = form.size();
  // With a form of four words, a last word that takes the rest needs four or more words on the
  // line, an optional one three or four, and a plain one exactly four.
  const bool countFits = last.rest ? n >= k : last.optional ? (n == k || n + 1 == k) : n == k;
  if (!countFits) return {true, "-"};
  // The `i < n` bound skips an optional last word that was left out.
  for (std::size_t i = 0; i < form.size() && i < n; ++i) {
    if (form[i].literal) continue;
    if (form[i].text == "POINTS") {
      if (std::string e = pointsError(w, i); !e.empty()) return {true, e};
      break;
    }
    const WordKind* kind = findKind(form[i].text);
    if (!kind) throw std::logic_error("the script form \"" + std::string(row.form) + "\" uses an unknown word kind");
    for (std::size_t j = i; j < (form[i].rest ? n : i + 1); ++j)
      if (std::string e = kind->check(w[j], classes); !e.empty()) return {true, e};
  }
  return {true, ""};
}

// The row a line is, or why it is none.
const CommandRow* matchCommand(const std::vector<std::string>& w, const vg::ClassRegistry& classes, std::string& error) {
  std::vector<const CommandRow*> named;
  for (const CommandRow& row : scriptCommands())
    if (literalFits(formWords(row.form).front().text, w[0])) named.push_back(&row);
  if (named.empty()) {
    error = "unknown command \"" + w[0] + "\"";
    return nullptr;
  }
  // Gathers what each failed row can say, used in this order: a value's own message, the forms
  // whose literal words fit, the list of second words, and last all forms of the command.
  std::string own, forms, allForms, seconds;
  bool secondsAreWords = true;
  for (const CommandRow* row : named) {
    const RowMatch m = matchRow(*row, w, classes);
    if (m.applies && m.error.empty()) return row;
    if (m.applies && m.error != "-" && own.empty()) own = m.error;
    if (m.applies) forms += (forms.empty() ? "" : " or ") + std::string(row->form);
    allForms += (allForms.empty() ? "" : " or ") + std::string(row->form);
    const auto form = formWords(row->form);
    // The list of second words makes sense only if every row of this command has a literal there;
    // one row with a value in that place rules it out.
    if (form.size() < 2 || !form[1].literal) secondsAreWords = false;
    else if (seconds.find(std::string(form[1].text) + ",") == std::string::npos) seconds += std::string(form[1].text) + ", ";
  }
  if (!own.empty()) error = own;
  else if (!forms.empty()) error = "expected: " + forms;
  else if (secondsAreWords && named.size() > 1 && w.size() >= 2)
    error = "\"" + w[0] + " " + w[1] + "\" is not a command; " + w[0] + " takes " + seconds.substr(0, seconds.size() - 2);
  else error = "expected: " + allForms;
  return nullptr;
}

// Built on the first call and kept for the life of the process, so scripts parsed later reuse the
// same registry.
const vg::ClassRegistry& gameClasses() {
  static const vg::ClassRegistry classes = [] {
    vg::ClassRegistry r;
    game::registerGameClasses(r);
    return r;
  }();
  return classes;
}

// Columns on screen: "…" is three bytes but one column.
std::size_t columns(std::string_view s) {
  std::size_t n = 0;
  // Counts the bytes that do not continue a UTF-8 character, those not of the form 10xxxxxx. Of
  // the three bytes of "…", E2 counts and 80 and A6 do not.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& name) {
  return parseScript(text, name, gameClasses());
}

std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& name, const vg::ClassRegistry& classes) {
  std::vector<ScriptCommand> out;
  int number = 0;
  std::size_t start = 0;
  // `<=` lets the empty piece after a final newline through as a line without words, and empty
  // text as one such line. Blank and comment lines still raise `number`, so errors name the line
  // an editor shows.
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    ++number;
    auto words = splitWords(line, number, name);
    if (!words.empty()) {
      std::string error;
      const CommandRow* row = matchCommand(words, classes, error);
      if (!row) throw ScriptError(name + ":" + std::to_string(number) + ": " + error);
      // `row` points into the table of scriptCommands(), not to a copy, so the commands depend on
      // that table staying in place.
      out.push_back({number, std::move(words), row});
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

std::string scriptHelp() {
  constexpr std::size_t kHelpColumn = 46;
  std::string out;
  for (const CommandRow& row : scriptCommands()) {
    const std::size_t used = columns(row.form);
    // A form of 44 columns gets 2 spaces and its help starts at the common column; a longer one
    // still gets 2, and its help moves right.
    out += std::string(row.form) + std::string(used + 2 > kHelpColumn ? 2 : kHelpColumn - used, ' ') +
           std::string(row.help) + "\n";
  }
  return out;
}

}  // namespace app
