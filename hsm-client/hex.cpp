/*
 * Converts between hexadecimal text and bytes, one digit at a time, in memory that the caller must
 * have made large enough.
 */
#include "hex.h"

namespace hesmo {
namespace {

// -1 for a character that is not a digit.
int HexNibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The pointer is passed by reference, so BinToHex's position moves on two characters per byte.
void ByteToHex(std::uint8_t byte, char*& output) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  *output++ = kDigits[byte >> 4];
  *output++ = kDigits[byte & 15];
}

}  // namespace

bool HexToBin(const char* text, std::uint8_t* destination, size_t digits) {
  for (size_t left = digits; left > 0; --left) {
    const int nibble = HexNibble(*text++);
    if (nibble < 0) return false;
    *destination = static_cast<std::uint8_t>(*destination << 4 | nibble);
    // For "123", `left` starts at 3, so the 1 fills a byte alone and 23 the next: 01 23.
    if (left % 2 == 1) ++destination;
  }
  return true;
}

void BinToHex(std::span<const std::uint8_t> source, char* output) {
  for (const std::uint8_t byte : source) ByteToHex(byte, output);
}

}  // namespace hesmo
