/*
 * Turns the text of a YAML scalar into a bool, int or float, returning false when the text doesn't
 * fit the type. Numbers first try a quick locale-free parse of plain decimals, and whatever that
 * leaves open goes to a slower stream read with the final say. The output is written only on
 * success, so a caller's default survives a refusal.
 */
#include "game/platform/scene/YamlScalars.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ios>
#include <limits>
#include <sstream>
#include <string_view>

namespace vg {

namespace {

bool lower(char c) { return c >= 'a' && c <= 'z'; }
bool upper(char c) { return c >= 'A' && c <= 'Z'; }
template <class P>
bool entirely(std::string_view s, P p) {
  // An empty text passes, which lets a lone capital such as "Y" through yamlBool, where nothing
  // follows the first letter.
  for (char c : s)
    if (!p(c)) return false;
  return true;
}

// The stream read, which decides every text the quick reads below leave undecided: base from
// the prefix for whole numbers, trailing space allowed, nothing else after the value.
template <class T>
bool streamed(const std::string& text, T& out) {
  std::stringstream stream(text);
  // With no base flag set, the prefix picks the base: "0x1F" reads as 31 and "010" as 8.
  stream.unsetf(std::ios::dec);
  T v{};
  // Leading space fails because of noskipws; eof() then refuses leftovers, as in "12abc".
  if ((stream >> std::noskipws >> v) && (stream >> std::ws).eof()) {
    out = v;
    return true;
  }
  return false;
}

// Plain decimal digits with an optional minus, the only form the quick reads take.
bool plainDecimal(std::string_view s, bool fraction) {
  std::size_t i = s.starts_with('-') ? 1 : 0;
  if (i == s.size()) return false;
  bool digits = false, dot = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') digits = true;
    else if (fraction && s[i] == '.' && !dot) dot = true;
    else return false;
  }
  // Refuses a lone "." while "5." and ".5" pass.
  return digits;
}

}  // namespace

bool yamlBool(const std::string& text, bool& out) {
  const std::string_view s = text;
  // Accepts "true", "True" and "TRUE" but not "tRUE"; mixed case must be refused before folding
  // hides it.
  const bool flexible = entirely(s, lower) ||
                        (!s.empty() && upper(s[0]) && (entirely(s.substr(1), lower) || entirely(s.substr(1), upper)));
  if (!flexible) return false;
  std::string folded(text);
  for (char& c : folded)
    if (upper(c)) c = static_cast<char>(c - 'A' + 'a');
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kNames{
      {{"y", "n"}, {"yes", "no"}, {"true", "false"}, {"on", "off"}}};
  for (const auto& [yes, no] : kNames) {
    if (folded == yes) return out = true, true;
    if (folded == no) return out = false, true;
  }
  return false;
}

bool yamlInt(const std::string& text, int& out) {
  // A leading 0 means octal to the stream; "0" alone and other digits are plain decimal.
  const std::string_view s = text;
  const std::string_view digits = s.starts_with('-') ? s.substr(1) : s;
  if (plainDecimal(s, false) && (digits.size() == 1 || digits[0] != '0')) {
    int v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    // An out-of-range number falls through to the stream.
    if (error == std::errc() && end == s.data() + s.size()) return out = v, true;
  }
  return streamed(text, out);
}

bool yamlFloat(const std::string& text, float& out) {
  const std::string_view s = text;
  if (plainDecimal(s, true)) {
    float v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error == std::errc() && end == s.data() + s.size()) return out = v, true;
  }
  // Exponents such as "1e3" are read here, since plainDecimal refuses the "e".
  if (streamed(text, out)) return true;
  if (text == ".inf" || text == ".Inf" || text == ".INF" || text == "+.inf" || text == "+.Inf" || text == "+.INF")
    return out = std::numeric_limits<float>::infinity(), true;
  if (text == "-.inf" || text == "-.Inf" || text == "-.INF") return out = -std::numeric_limits<float>::infinity(), true;
  if (text == ".nan" || text == ".NaN" || text == ".NAN") return out = std::numeric_limits<float>::quiet_NaN(), true;
  return false;
}

}  // namespace vg
