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

std::string groupDigits(const std::string& digits, char separator) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += digits[i];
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

std::string Culture::digitsOf(double value, bool groups) const {
  // A whole number that fits an integer type has the same digits as "%.0f" gives, without
  // printf's cost (the HUD writes money and speed every frame).
  const double magnitude = std::fabs(value);
  if (magnitude < 1e18 && magnitude == std::floor(magnitude)) {
    const std::string digits = std::to_string(static_cast<unsigned long long>(magnitude));
    return groups ? groupDigits(digits, table_->groupSeparator) : digits;
  }
  // "%.0f" writes every digit of any finite double, so no value needs a cast to an integer
  // type it may not fit.
  char buf[320];
  std::snprintf(buf, sizeof buf, "%.0f", std::fabs(value));
  return groups ? groupDigits(buf, table_->groupSeparator) : buf;
}

std::string Culture::grouped(long long value) const {
  // The magnitude in unsigned arithmetic: the most negative value has no positive twin.
  const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
  const std::string number = groupDigits(std::to_string(magnitude), table_->groupSeparator);
  return value < 0 ? "-" + number : number;
}

std::string Culture::wholeText(double value) const {
  if (!std::isfinite(value)) return floatText(static_cast<float>(value));
  const double rounded = std::round(value);  // half away from zero
  // A value that rounds to zero is written as zero, without a minus sign.
  return (rounded < 0 ? "-" : "") + digitsOf(rounded, false);
}

std::string Culture::currency0(double amount) const {
  if (!std::isfinite(amount)) return floatText(static_cast<float>(amount));
  const double rounded = std::round(amount);  // half away from zero
  return applyPattern(rounded < 0 ? table_->currencyNegative : table_->currencyPositive, table_->currencySymbol,
                      digitsOf(rounded, true));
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
