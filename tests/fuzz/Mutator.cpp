#include "tests/fuzz/Mutator.h"

#include <algorithm>

namespace vgfuzz {

namespace {

// Numbers at and past the edges of int, float and double, and the ones that are no number.
const char* const kEdgeNumbers[] = {"0",   "-1",   "2147483647", "2147483648", "-2147483649", "1e38", "1e39",  "-1e39",
                                    "1e300", "1e308", "inf",      "-inf",       "nan",         ".inf", ".nan", "-0",
                                    "9223372036854775808", "1e-45", "0x10", "1.5e+", "99999999999999999999"};

// Where the line holding `pos` starts and ends (after its newline).
std::pair<std::size_t, std::size_t> lineAt(const std::string& s, std::size_t pos) {
  const std::size_t start = s.rfind('\n', pos == 0 ? 0 : pos - 1);
  const std::size_t from = start == std::string::npos || pos == 0 ? 0 : start + 1;
  const std::size_t end = s.find('\n', pos);
  return {from, end == std::string::npos ? s.size() : end + 1};
}

}  // namespace

std::string Mutator::mutate(const std::string& input, const std::string& other) {
  std::string s = input;
  const int steps = 1 + static_cast<int>(below(4));
  for (int step = 0; step < steps; ++step) {
    const std::size_t at = below(s.size() + 1);
    switch (below(9)) {
      case 0:  // a byte changed
        if (!s.empty()) s[std::min(at, s.size() - 1)] = static_cast<char>(below(256));
        break;
      case 1:  // bytes dropped
        if (!s.empty()) s.erase(std::min(at, s.size() - 1), 1 + below(16));
        break;
      case 2:  // a word of the language put in
        if (!words_.empty()) s.insert(at, words_[below(words_.size())]);
        break;
      case 3: {  // a number at an edge put in, in place of a number when there is one
        const std::string n = kEdgeNumbers[below(std::size(kEdgeNumbers))];
        const std::size_t d = s.find_first_of("0123456789", at);
        if (d == std::string::npos) {
          s.insert(at, n);
        } else {
          std::size_t e = d;
          while (e < s.size() && (std::isdigit(static_cast<unsigned char>(s[e])) || s[e] == '.' || s[e] == 'e')) ++e;
          s.replace(d, e - d, n);
        }
        break;
      }
      case 4: {  // a line copied
        if (s.empty()) break;
        const auto [from, to] = lineAt(s, std::min(at, s.size() - 1));
        s.insert(below(s.size() + 1), s.substr(from, to - from));
        break;
      }
      case 5: {  // a line dropped
        if (s.empty()) break;
        const auto [from, to] = lineAt(s, std::min(at, s.size() - 1));
        s.erase(from, to - from);
        break;
      }
      case 6: {  // a line of another input spliced in
        if (other.empty()) break;
        const auto [from, to] = lineAt(other, below(other.size()));
        s.insert(lineAt(s, std::min(at, s.size())).first, other.substr(from, to - from));
        break;
      }
      case 7:  // indentation changed (YAML's structure)
        s.insert(at, below(2) ? "  " : "\n");
        break;
      default:  // cut short
        s.resize(at);
        break;
    }
    if (s.size() > (1u << 16)) s.resize(1u << 16);
  }
  return s;
}

}  // namespace vgfuzz
