// Between bytes and hexadecimal digits.
#pragma once

#include <cstdint>
#include <span>

namespace hesmo {

// Packs digits two to a byte, into zeroed memory. Pairs count from the end, so the first of an odd number stands
// alone. False at the first character that is not a digit; what has been written by then stays.
// The text may be shorter than `digits`, and then ends the conversion like any other character that is not a digit.
bool HexToBin(const char* text, std::uint8_t* destination, size_t digits);

// Two upper-case digits for each byte, and no terminating zero.
void BinToHex(std::span<const std::uint8_t> source, char* output);

}  // namespace hesmo
