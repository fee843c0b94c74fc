/*
 * Parses and computes numbers as text and integers. The Take helpers each remove what they
 * recognise from the front of a view, so a parser succeeds only if nothing is left over. Decimal
 * holds a sign, digits and a power of ten; its constructor brings every value into one normal
 * form, on which the comparisons, the subtraction and the output rely.
 */
#include "common/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tavu {
namespace {

constexpr int kSmallestMagnitude = -4950;  // below it, 80-bit floating point has only zero
constexpr int kExponentCeiling = 100'000'000;

// Takes one of `characters` off the front.
bool Take(std::string_view& text, std::string_view characters) {
  if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
  text.remove_prefix(1);
  return true;
}

// For a text of blanks only the search gives npos, which min turns into the full length.
void TakeBlanks(std::string_view& text) { text.remove_prefix(std::min(text.find_first_not_of(' '), text.size())); }

// Takes an optional sign; true for a minus.
bool TakeSign(std::string_view& text) { return !Take(text, "+") && Take(text, "-"); }

std::string_view TakeDigits(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  text.remove_prefix(digits.size());
  return digits;
}

std::optional<std::int32_t> ParseSigned(std::string_view text, bool allowHex) {
  const bool negative = TakeSign(text);
  const size_t hexPrefix = text.starts_with('$') ? 1 : text.starts_with("0x") || text.starts_with("0X") ? 2 : 0;
  const bool isHex = allowHex && hexPrefix > 0;
  if (isHex) text.remove_prefix(hexPrefix);
  // Read as unsigned, so a second sign, as in "+-5", is refused.
  std::uint32_t size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size, isHex ? 16 : 10);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // The negative range reaches one further: -2147483648 passes and 2147483648 does not.
  // Hexadecimal skips this test because it may fill all 32 bits: "0xFFFFFFFF" gives -1.
  if (!isHex && size > (negative ? 0x80000000 : 0x7FFFFFFF)) return std::nullopt;
  return static_cast<std::int32_t>(negative ? 0 - size : size);
}

// a + b, or a - b for the sign -1, on digit strings of one length whose result fits that length.
std::string AddDigits(std::string a, std::string_view b, int sign) {
  int carry = 0;
  for (size_t i = a.size(); i-- > 0;) {
    const int sum = (a[i] - '0') + sign * (b[i] - '0') + carry;
    // The carry is -1 for a borrow: 3 - 5 leaves 8 and borrows one, while 7 + 5 leaves 2 and
    // carries one.
    carry = sum < 0 ? -1 : sum / 10;
    a[i] = static_cast<char>('0' + sum - carry * 10);
  }
  return a;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) { return ParseSigned(text, false); }

std::optional<std::int32_t> ParseIntegerOrHex(std::string_view text) { return ParseSigned(text, true); }

Decimal::Decimal(bool negative, std::string_view digits, int exponent) : negative_(negative), exponent_(exponent) {
  while (digits.starts_with('0')) digits.remove_prefix(1);
  // Each zero dropped at the end raises the exponent: "0500" with exponent 0 becomes "5" with
  // exponent 2.
  for (; digits.ends_with('0'); digits.remove_suffix(1)) ++exponent_;
  digits_ = digits;
  // Zero has no digits and exponent 0, and numbers too small for the 80-bit range become zero as
  // well. The sign may stay negative, so tests for zero look at the digits.
  if (digits_.empty() || Magnitude() < kSmallestMagnitude) {
    digits_.clear();
    exponent_ = 0;
  }
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  TakeBlanks(text);
  const bool negative = TakeSign(text);
  const std::string_view whole = TakeDigits(text);
  const bool hasPoint = Take(text, ".");
  const std::string_view fraction = TakeDigits(text);
  int exponent = 0;
  if (Take(text, "Ee")) {
    const bool shrinks = TakeSign(text);
    // The ceiling keeps a long run of exponent digits from overflowing int, yet lies far beyond
    // any magnitude accepted below.
    for (const char digit : TakeDigits(text)) exponent = std::min(exponent * 10 + (digit - '0'), kExponentCeiling);
    if (shrinks) exponent = -exponent;
  }
  TakeBlanks(text);
  // A lone point passes and reads as zero; "E5" does not.
  if (!text.empty() || (whole.empty() && !hasPoint)) return std::nullopt;

  Decimal number(negative, std::string(whole).append(fraction), exponent - static_cast<int>(fraction.size()));
  if (number.Exceeds("118973149535723176505", 4933)) return std::nullopt;
  return number;
}

// Compares absolute values; the sign plays no part. With equal magnitudes and no leading zeros,
// text order is numeric order: "5" exceeds "4999", as 0.5 exceeds 0.4999.
bool Decimal::Exceeds(std::string_view digits, int magnitude) const {
  return Magnitude() != magnitude ? Magnitude() > magnitude : digits_ > digits;
}

// The limit reads 922337203685477.5807, the same for both signs.
bool Decimal::FitsCurrency() const { return !Exceeds("9223372036854775807", 15); }

Decimal Decimal::operator-(const Decimal& other) const {
  const int exponent = std::min(exponent_, other.exponent_);
  // One place more than the longer number needs, so that a sum such as 9 + 9 has room for its
  // carry. For 1.5 - 0.25 the aligned strings are "0150" and "0025", and the result "0125" with
  // exponent -2 is 1.25.
  const int magnitude = std::max(Magnitude(), other.Magnitude()) + 1;
  const auto aligned = [&](const Decimal& number) {
    return std::string(magnitude - number.Magnitude(), '0') + number.digits_ +
           std::string(number.exponent_ - exponent, '0');
  };
  const std::string a = aligned(*this);
  const std::string b = aligned(other);
  if (negative_ != other.negative_) return {negative_, AddDigits(a, b, 1), exponent};
  // Equal lengths make this text comparison numeric. The smaller is taken from the larger, as
  // AddDigits cannot return a negative result, and the sign flips if they were swapped.
  if (a >= b) return {negative_, AddDigits(a, b, -1), exponent};
  return {!negative_, AddDigits(b, a, -1), exponent};
}

std::string Decimal::ToText() const {
  constexpr int kPrecision = 15;
  if (digits_.empty()) return "0";
  if (digits_.size() > kPrecision) {
    // Rounds by the sixteenth digit, a five going away from zero. If all the nines carry over, the
    // constructor strips the new zeros, so the second ToText call never rounds again.
    const long long kept = std::stoll(digits_.substr(0, kPrecision)) + (digits_[kPrecision] >= '5' ? 1 : 0);
    return Decimal(negative_, std::to_string(kept), Magnitude() - kPrecision).ToText();
  }
  const std::string sign = negative_ ? "-" : "";
  const int magnitude = Magnitude();
  // 0.00001 is still written out, while 0.000001 becomes "1E-6".
  if (magnitude > kPrecision || magnitude < -4) {
    return sign + digits_[0] + (digits_.size() > 1 ? "." : "") + digits_.substr(1) + "E" +
           std::to_string(magnitude - 1);
  }
  if (exponent_ >= 0) return sign + digits_ + std::string(exponent_, '0');
  if (magnitude <= 0) return sign + "0." + std::string(-magnitude, '0') + digits_;
  return sign + digits_.substr(0, magnitude) + "." + digits_.substr(magnitude);
}

std::optional<std::int32_t> Decimal::Rounded() const {
  if (Magnitude() < 0) return 0;
  // More than ten digits cannot fit 32 bits, and stopping here also keeps stoll within its range.
  if (Magnitude() > 10) return std::nullopt;
  const std::string digits = digits_ + std::string(std::max(exponent_, 0), '0');
  long long whole = std::stoll("0" + digits.substr(0, Magnitude()));
  const std::string fraction = digits.substr(Magnitude());
  // Trailing zeros are gone, so exactly "5" means a half: 2.5 gives 2 and 3.5 gives 4.
  // ParseInteger then refuses what lies outside 32 bits.
  if (fraction > "5" || (fraction == "5" && whole % 2 == 1)) ++whole;
  return ParseInteger(std::to_string(negative_ ? -whole : whole));
}

std::optional<double> Decimal::ToDouble() const {
  // Without a point, the text reads the same in whichever locale the host has put the C library.
  const std::string text = (negative_ ? "-0" : "0") + digits_ + "E" + std::to_string(exponent_);
  // Too large a number comes back as infinity and is refused below; one too small simply ends at
  // or near zero.
  const double value = std::strtod(text.c_str(), nullptr);
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace tavu
