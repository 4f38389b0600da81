#include "game/platform/Culture.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vg {
namespace {

constexpr std::array<Culture::Table, 3> kCultures{{
    {"pt-BR", "R$", "$ n", "-$ n", '.', ','},
    {"en-US", "$", "$n", "-$n", ',', '.'},
    {"de-DE", "€", "n $", "-n $", '.', ','},
}};

std::string applyPattern(const char* pattern, std::string_view symbol, std::string_view number) {
  std::string out;
  for (const char* p = pattern; *p; ++p) {
    if (*p == '$') out += symbol;
    else if (*p == 'n') out += number;
    else out += *p;
  }
  return out;
}

}  // namespace

Culture::Culture() : table_(&kCultures[0]) {}

bool Culture::select(std::string_view name) {
  for (const Table& t : kCultures) {
    if (name == t.name) {
      table_ = &t;
      return true;
    }
  }
  return false;
}

std::string Culture::grouped(long long value) const {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += table_->groupSeparator;
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

std::string Culture::currency0(double amount) const {
  if (!std::isfinite(amount)) return floatText(static_cast<float>(amount));
  const double rounded = std::round(amount);  // half away from zero
  // A value that rounds to zero is written as zero, without a minus sign.
  const long long whole = static_cast<long long>(std::fabs(rounded));
  const std::string number = grouped(whole);
  return applyPattern(rounded < 0 ? table_->currencyNegative : table_->currencyPositive, table_->currencySymbol,
                      number);
}

std::string Culture::floatText(float value) const {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  std::string out;
  // "%.7G" writes 1.5E+07; the game's form has at least two exponent digits, which C also
  // gives, so only the decimal separator is ours to change.
  for (const char* p = buf; *p; ++p) out += (*p == '.') ? table_->decimalSeparator : *p;
  return out;
}

}  // namespace vg
