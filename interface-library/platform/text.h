// Text. Throughout the library std::string is GBK and std::wstring is UTF-16.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavu {

inline constexpr unsigned kGbk = 936;
inline constexpr unsigned kUtf8 = 65001;

// Half a character, as a cut at a byte count leaves it, becomes "?", and what follows it stays.
std::wstring Widen(std::string_view text);

bool HasHalfCharacter(std::string_view text);

// A character that GBK lacks becomes "?", never a look-alike.
std::string Narrow(std::wstring_view text);

std::string ToUtf8(std::wstring_view text);

// Nothing when the bytes are not valid in the code page.
std::optional<std::wstring> Decode(std::string_view bytes, unsigned codePage);

// Nothing when the code page lacks one of the characters.
std::optional<std::string> Encode(std::wstring_view text, unsigned codePage);

// Without leading and trailing blanks and control characters.
std::string Trim(std::string_view text);
std::wstring_view Trim(std::wstring_view text);

// The second byte of a GBK character can look like "\", "|" or a letter, so the functions below go by character.

// The number of bytes, 1 or 2, of the character that starts at `position`.
size_t CharLength(std::string_view text, size_t position);

// Where `part` first occurs, or npos.
size_t Find(std::string_view text, std::string_view part, size_t from = 0);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement);

// At most `size` bytes; a character that would be split is dropped.
std::string CutAtCharacter(std::string_view text, size_t size);

// Only the ASCII letters have a case here.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

// One or more of 0 to 9 and nothing else.
bool IsDigits(std::string_view text);

// A byte in upper-case hexadecimal, padded with zeros to at least `digits`.
std::string HexOfByte(unsigned char byte, int digits);

// Every line, the last included, ended by CR LF.
std::string WithCrLf(std::string_view text);

}  // namespace tavu
