// Numbers in text. Nothing here computes in floating point, so money is exact whatever the host's FPU settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavu {

// Decimal digits with an optional sign.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// The same, or hexadecimal digits after "0x", "0X" or "$".
std::optional<std::int32_t> ParseIntegerOrHex(std::string_view text);

class Decimal {
 public:
  // Reads: blanks, a sign, digits, a point and digits, "E" with a sign and digits, blanks. All are optional, but
  // there must be a digit or the point before the "E". Nothing for any other text, or for a number too large for
  // 80-bit floating point.
  static std::optional<Decimal> Parse(std::string_view text);

  bool IsPositive() const { return !negative_ && !digits_.empty(); }

  // Whether it lies within the range of an amount with four decimal places in 64 bits.
  bool FitsCurrency() const;

  Decimal operator-(const Decimal& other) const;

  // At most 15 significant digits; with an exponent only when very large or very small.
  std::string ToText() const;

  // The nearest whole number, a half going to the even one. Nothing outside the 32-bit range.
  std::optional<std::int32_t> Rounded() const;

  // The nearest double. Nothing when it is too large for one.
  std::optional<double> ToDouble() const;

 private:
  Decimal(bool negative, std::string_view digits, int exponent);

  // The number of digits before the point; zero or less for a fraction.
  int Magnitude() const { return static_cast<int>(digits_.size()) + exponent_; }
  bool Exceeds(std::string_view digits, int magnitude) const;

  // The value is digits_ times ten to the exponent_. There is no zero at either end of digits_.
  bool negative_;
  std::string digits_;
  int exponent_;
};

}  // namespace tavu
