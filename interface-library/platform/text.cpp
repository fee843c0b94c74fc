#include "platform/text.h"

#include <algorithm>

#include "platform/win32.h"

namespace tavu {
namespace {

constexpr unsigned kGb18030 = 54936;

template <typename Char>
bool IsAscii(std::basic_string_view<Char> text) {
  return std::ranges::all_of(text, [](Char c) { return static_cast<std::make_unsigned_t<Char>>(c) < 0x80; });
}

std::wstring ToWide(std::string_view bytes, unsigned codePage, DWORD flags) {
  if (IsAscii(bytes)) return {bytes.begin(), bytes.end()};
  std::wstring text(MultiByteToWideChar(codePage, flags, bytes.data(), bytes.size(), nullptr, 0), L'\0');
  if (!text.empty()) MultiByteToWideChar(codePage, flags, bytes.data(), bytes.size(), text.data(), text.size());
  return text;
}

std::string ToBytes(std::wstring_view text, unsigned codePage, BOOL* lossy) {
  if (IsAscii(text)) return {text.begin(), text.end()};
  // These two hold every character, and Windows refuses the options for them.
  const bool universal = codePage == kUtf8 || codePage == kGb18030;
  const auto convert = [&](char* bytes, int size) {
    return WideCharToMultiByte(codePage, universal ? 0 : WC_NO_BEST_FIT_CHARS, text.data(), text.size(), bytes, size,
                               nullptr, universal ? nullptr : lossy);
  };
  std::string bytes(convert(nullptr, 0), '\0');
  convert(bytes.data(), bytes.size());
  return bytes;
}

template <typename Char>
std::basic_string_view<Char> Trimmed(std::basic_string_view<Char> text) {
  const auto isBlank = [](Char c) { return static_cast<std::make_unsigned_t<Char>>(c) <= ' '; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string WithLettersMoved(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    if (text[i] >= fromA && text[i] < fromA + 26) result[i] = static_cast<char>(text[i] - fromA + toA);
  }
  return result;
}

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte != 0xFF; }

// Windows would take whatever follows half a character for its second byte, even a "<" or a quote.
std::string WithHalfCharactersReplaced(std::string_view text) {
  std::string result(text);
  for (size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    if (IsLeadByte(text[i]) && CharLength(text, i) == 1) result[i] = '?';
  }
  return result;
}

}  // namespace

std::wstring Widen(std::string_view text) {
  if (IsAscii(text)) return {text.begin(), text.end()};
  return ToWide(WithHalfCharactersReplaced(text), kGbk, 0);
}

bool HasHalfCharacter(std::string_view text) { return WithHalfCharactersReplaced(text) != text; }

std::string Narrow(std::wstring_view text) { return ToBytes(text, kGbk, nullptr); }

std::string ToUtf8(std::wstring_view text) { return ToBytes(text, kUtf8, nullptr); }

std::optional<std::wstring> Decode(std::string_view bytes, unsigned codePage) {
  std::wstring text = ToWide(bytes, codePage, MB_ERR_INVALID_CHARS);
  // Older versions of Windows cannot check every code page.
  if (text.empty() && GetLastError() == ERROR_INVALID_FLAGS) text = ToWide(bytes, codePage, 0);
  if (text.empty() && !bytes.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> Encode(std::wstring_view text, unsigned codePage) {
  BOOL lossy = FALSE;
  std::string bytes = ToBytes(text, codePage, &lossy);
  if (lossy || (bytes.empty() && !text.empty())) return std::nullopt;
  return bytes;
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::wstring_view Trim(std::wstring_view text) { return Trimmed(text); }

size_t CharLength(std::string_view text, size_t position) {
  const auto byteAt = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
  if (!IsLeadByte(byteAt(position))) return 1;
  const int trail = byteAt(position + 1);
  return trail >= 0x40 && trail != 0xFF ? 2 : 1;
}

size_t Find(std::string_view text, std::string_view part, size_t from) {
  for (size_t i = from; i < text.size(); i += CharLength(text, i)) {
    if (text.substr(i).starts_with(part)) return i;
  }
  return std::string_view::npos;
}

bool Contains(std::string_view text, std::string_view part) { return Find(text, part) != std::string_view::npos; }

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
  if (part.empty()) return std::string(text);
  std::string result;
  for (size_t found = Find(text, part); found != std::string_view::npos; found = Find(text, part)) {
    result.append(text.substr(0, found)).append(replacement);
    text.remove_prefix(found + part.size());
  }
  return result.append(text);
}

std::string CutAtCharacter(std::string_view text, size_t size) {
  size_t end = 0;
  while (end < text.size() && end + CharLength(text, end) <= size) end += CharLength(text, end);
  return std::string(text.substr(0, end));
}

std::string UpperCase(std::string_view text) { return WithLettersMoved(text, 'a', 'A'); }

std::string LowerCase(std::string_view text) { return WithLettersMoved(text, 'A', 'a'); }

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
    if (CharLength(a, i) == 2 && (++i, a[i] != b[i])) return false;
  }
  return true;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string HexOfByte(unsigned char byte, int digits) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  const int needed = byte < 16 ? 1 : 2;
  std::string hex(digits > needed ? digits - needed : 0, '0');
  if (needed == 2) hex += kDigits[byte / 16];
  return hex + kDigits[byte % 16];
}

std::string WithCrLf(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    result.append(line).append("\r\n");
    text.remove_prefix(line.size());
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return result;
}

}  // namespace tavu
