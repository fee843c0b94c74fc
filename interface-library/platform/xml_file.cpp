/*
 * Converts XML between bytes and wide text, choosing the code page from a byte-order mark or else
 * from the document's own declaration. Reading decodes the whole file strictly and fails if the
 * bytes do not fit the encoding. Saving first tries to encode the whole text unchanged, and falls
 * back to character references only when that fails. The declaration kept in XmlDocument therefore
 * decides how a document is written, whatever encoding its bytes had when they were read.
 */
#include "platform/xml_file.h"

#include <optional>

#include "platform/files.h"
#include "platform/text.h"

namespace tavu {
namespace {

// Handled by DecodeUtf16 and EncodeExactly themselves; this number is never passed to Decode or
// Encode.
constexpr unsigned kUtf16 = 1200;

// Names must be in upper case, because CodePageNamed compares exactly with a name that
// DeclaredCodePage has upper-cased.
constexpr struct {
  std::string_view name;
  unsigned codePage;
} kEncodings[] = {
    {"GBK", kGbk},        {"GB2312", kGbk},   {"GB_2312-80", kGbk}, {"CP936", kGbk}, {"X-GBK", kGbk},
    {"LATIN1", 28591},    {"GB18030", 54936}, {"UTF-8", kUtf8},     {"UTF8", kUtf8}, {"UTF-16", kUtf16},
    {"UTF-16LE", kUtf16}, {"UCS-2", kUtf16},  {"UNICODE", kUtf16},  {"BIG5", 950},   {"US-ASCII", 20127},
    {"SHIFT_JIS", 932},   {"EUC-KR", 949},
};

// Families whose members differ by a number, such as "windows-1252" and "ISO-8859-1".
constexpr struct {
  std::string_view prefix;
  // Added to the number in the name: "ISO-8859-1" gives 28590 + 1 = 28591, and "WINDOWS-1252"
  // gives 0 + 1252.
  unsigned firstCodePage;
} kNumberedEncodings[] = {{"WINDOWS-", 0}, {"ISO-8859-", 28590}};

unsigned CodePageNamed(const std::string& name) {
  for (const auto& encoding : kEncodings) {
    if (name == encoding.name) return encoding.codePage;
  }
  for (const auto& family : kNumberedEncodings) {
    if (!name.starts_with(family.prefix)) continue;
    const std::string number = name.substr(family.prefix.size());
    // The limit of four digits keeps std::stoi from overflowing on a long number.
    if (IsDigits(number) && number.size() <= 4) return family.firstCodePage + std::stoi(number);
  }
  throw Failure("XML文档声明了不支持的编码：" + name);
}

unsigned DeclaredCodePage(std::wstring_view declaration) {
  // Without "encoding" the inner search gives npos, the outer one then finds nothing, and UTF-8
  // applies. Starting there also skips the quotes around the version.
  const size_t opening = declaration.find_first_of(L"\"'", declaration.find(L"encoding"));
  if (opening == std::wstring_view::npos) return kUtf8;
  const std::wstring_view rest = declaration.substr(opening + 1);
  return CodePageNamed(UpperCase(Narrow(rest.substr(0, rest.find(declaration[opening])))));
}

std::wstring DecodeUtf16(std::string_view bytes) {
  const bool bigEndian = bytes.starts_with("\xFE\xFF");
  std::wstring text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // MAKEWORD takes the low byte first. The big-endian bytes 4E 2D become 0x4E2D, just as the
    // little-endian bytes 2D 4E do.
    text += MAKEWORD(bytes[bigEndian ? i + 1 : i], bytes[bigEndian ? i : i + 1]);
  }
  return text.starts_with(L'\xFEFF') ? text.substr(1) : text;
}

// Gives nothing when the code page cannot hold the text. UTF-16 always succeeds, and is written
// little-endian with its mark.
std::optional<std::string> EncodeExactly(std::wstring_view text, unsigned codePage) {
  if (codePage != kUtf16) return Encode(text, codePage);
  return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

std::string EncodeWithReferences(std::wstring_view text, unsigned codePage) {
  std::string bytes;
  while (!text.empty()) {
    // Both halves of a pair must stay together, since a reference names the whole character: D83D
    // DE00 gives 0x10000 + 0xF600, written as &#128512;.
    const bool isPair = text.size() > 1 && IS_SURROGATE_PAIR(text[0], text[1]);
    const std::wstring_view character = text.substr(0, isPair ? 2 : 1);
    if (const auto encoded = Encode(character, codePage)) {
      bytes += *encoded;
    } else {
      bytes += "&#" + std::to_string(isPair ? 0x10000 + ((text[0] & 0x3FF) << 10 | (text[1] & 0x3FF)) : text[0]) + ";";
    }
    text.remove_prefix(character.size());
  }
  return bytes;
}

}  // namespace

bool IsUtf16(std::string_view bytes) {
  // The last case is UTF-16 without a mark, recognised by a little-endian "<".
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || bytes.starts_with({"<\0", 2});
}

std::wstring DecodeXml(std::string_view bytes) {
  if (IsUtf16(bytes)) return DecodeUtf16(bytes);
  unsigned codePage = kUtf8;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    bytes.remove_prefix(3);
  } else {
    // Only the bytes up to the first ">" are widened, enough to read the declaration before the
    // encoding is known. With no ">" this is empty, and UTF-8 applies.
    const std::wstring start = Widen(bytes.substr(0, bytes.find('>') + 1));
    codePage = DeclaredCodePage(DeclarationOf(Trim(start)));
  }
  // Bytes that declare UTF-16 but do not begin like it contradict themselves, so they fail like
  // undecodable ones.
  std::optional<std::wstring> text = codePage == kUtf16 ? std::nullopt : Decode(bytes, codePage);
  if (!text) throw Failure("XML文档的内容与其声明的编码不符");
  return std::move(*text);
}

std::wstring ReadXmlText(const std::wstring& path) { return DecodeXml(ReadWholeFile(path)); }

XmlDocument LoadXml(const std::wstring& path) {
  const std::wstring text = ReadXmlText(path);  // a statement of its own frees the bytes before the parser runs
  return ParseXml(text);
}

void SaveXml(const std::wstring& path, const XmlDocument& document) {
  const unsigned codePage = DeclaredCodePage(document.declaration);
  const std::wstring text = XmlText(document);
  const std::optional<std::string> bytes = EncodeExactly(text, codePage);
  WriteWholeFile(path, bytes ? *bytes : EncodeWithReferences(text, codePage));
}

void SaveXmlText(const std::wstring& path, std::wstring_view text) {
  // Parsing comes first so that a malformed text throws before the file is touched, and so that
  // WithoutPadding is sure to find a "<".
  const XmlDocument document = ParseXml(text);
  if (const auto bytes = EncodeExactly(WithoutPadding(text), DeclaredCodePage(document.declaration))) {
    WriteWholeFile(path, *bytes);
  } else {
    SaveXml(path, document);  // without CDATA sections, in which a reference would be mere text
  }
}

}  // namespace tavu
