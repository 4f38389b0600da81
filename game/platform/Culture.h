#pragma once
// The device culture: how numbers and money are written. Our own small tables, so the text
// never depends on the C library's locales.
#include <string>
#include <string_view>

namespace vg {

class Culture {
 public:
  struct Table {
    const char* name;             // "pt-BR"
    const char* currencySymbol;   // "R$"
    const char* currencyPositive; // pattern, "$" for the symbol and "n" for the number
    const char* currencyNegative;
    char groupSeparator;
    char decimalSeparator;
  };

  Culture();  // pt-BR
  // Returns false and keeps the current culture if the name is not known.
  bool select(std::string_view name);
  const Table& table() const { return *table_; }
  const std::string_view name() const { return table_->name; }

  // The "{0:C0}" form: currency, no decimals, half away from zero.
  std::string currency0(double amount) const;
  // The default float-to-text form: up to 7 significant digits, no thousands separator,
  // the culture's decimal separator, exponent form for very large or small values.
  std::string floatText(float value) const;
  // A whole number with the thousands separator ("1.500").
  std::string grouped(long long value) const;
  // The "0" form: rounded half away from zero, no decimals, no thousands separator. Any
  // value has a text: the ones beyond a whole number type are written digit by digit, and
  // the ones that are not numbers as floatText writes them.
  std::string wholeText(double value) const;

 private:
  // The digits of a finite whole `value`, without a sign, grouped or not.
  std::string digitsOf(double value, bool groups) const;

  const Table* table_;
};

}  // namespace vg
