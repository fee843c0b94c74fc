// XML documents as plain values. Everything here throws Failure for a text that is not, or cannot be, XML.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavu {

inline constexpr wchar_t kGbkDeclaration[] = LR"(<?xml version="1.0" encoding="GBK"?>)";
inline constexpr wchar_t kUtf8Declaration[] = LR"(<?xml version="1.0" encoding="UTF-8"?>)";

struct XmlElement {
  std::wstring name;  // with its prefix, if any
  std::vector<std::pair<std::wstring, std::wstring>> attributes;
  std::wstring text;  // up to the first child
  std::vector<XmlElement> children;
  std::wstring tail;  // the parent's text between this element and the next

  // The name in GBK.
  std::string Name() const;

  // The text, trimmed and in GBK. An element that holds elements has no single value, and throws.
  std::string Value() const;

  // The first element of that name, in any case, at any depth below this one; null when there is none.
  const XmlElement* FindDescendant(std::string_view wanted) const;

  // Appends a child. The reference holds until the next child is appended.
  XmlElement& Add(std::string_view childName, std::string_view value = {});
};

struct XmlDocument {
  std::wstring declaration;  // as it stood in the text; empty when there was none
  XmlElement root;
};

// Parses text as text, whatever encoding it declares. Comments and processing instructions are dropped;
// a DOCTYPE and very deep nesting are refused.
XmlDocument ParseXml(std::wstring_view text);

// A name without its namespace prefix.
std::wstring_view LocalName(std::wstring_view name);

// Without indentation.
std::wstring XmlText(const XmlDocument& document);

// "<name>value</name>" with the value escaped, for the requests whose every byte is laid down.
std::string XmlField(std::string_view name, std::string_view value);

// The XML declaration with which `text` begins, or nothing.
std::wstring_view DeclarationOf(std::wstring_view text);

// A well-formed text without the byte-order mark, blanks and end-of-file characters that ParseXml overlooks around
// it, and other parsers do not. A last line break stays.
std::wstring_view WithoutPadding(std::wstring_view text);

// Whether XML can carry the character at all.
bool IsXmlCharacter(wchar_t c);

// Puts "?" for each character that XML cannot carry, in a document that has to be written whatever its values hold.
void ReplaceNonXmlCharacters(XmlElement& element);

}  // namespace tavu
