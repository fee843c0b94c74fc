// Building and writing XML. Parsing is in xml_parser.cpp.
#include "platform/xml.h"

#include <algorithm>
#include <functional>

#include "platform/text.h"
#include "platform/win32.h"

namespace tavu {
namespace {

// Judges one UTF-16 unit at a time. Surrogates lie above 0xD7A3, so a name with a character
// outside the basic plane is refused. 0xD7 and 0xF7 are the multiplication and division signs amid
// the accented letters.
bool IsNameStart(wchar_t c) {
  const bool isLetter = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
  const bool isIdeograph = c >= 0x3041 && c <= 0xD7A3;
  const bool isOtherLetter = c >= 0xC0 && c <= 0x1FFF && c != 0xD7 && c != 0xF7;
  return isLetter || c == L'_' || c == L':' || isIdeograph || isOtherLetter;
}

bool IsNameCharacter(wchar_t c) { return IsNameStart(c) || (c >= L'0' && c <= L'9') || c == L'.' || c == L'-'; }

void AppendEscaped(std::wstring& xml, std::wstring_view text, bool inAttribute) {
  for (const wchar_t c : text) {
    if (!IsXmlCharacter(c)) throw Failure("文本中含有XML无法表示的控制字符（代码 " + std::to_string(c) + "）");
    if (c == L'&') {
      xml += L"&amp;";
    } else if (c == L'<') {
      xml += L"&lt;";
    } else if (c == L'>') {
      xml += L"&gt;";
    } else if (c == L'\r' || (inAttribute && (c == L'"' || c < L' '))) {
      // In an attribute a parser would turn a raw tab or line feed into a space, so a tab goes out
      // as &#9; and a double quote as &#34;.
      xml += L"&#" + std::to_wstring(c) + L';';  // a raw carriage return would be read as a line feed
    } else {
      xml += c;
    }
  }
}

// The parent writes each child's tail, so the root's own tail is never written. In
// <a>x<b></b>y</a>, x is the text of a and y the tail of b. Names are written unescaped.
void AppendElement(std::wstring& xml, const XmlElement& element) {
  xml.append(1, L'<').append(element.name);
  for (const auto& [name, value] : element.attributes) {
    xml.append(1, L' ').append(name).append(L"=\"");
    AppendEscaped(xml, value, true);
    xml += L'"';
  }
  xml += L'>';
  AppendEscaped(xml, element.text, false);
  for (const XmlElement& child : element.children) {
    AppendElement(xml, child);
    AppendEscaped(xml, child.tail, false);
  }
  xml.append(L"</").append(element.name).append(1, L'>');
}

}  // namespace

std::string XmlElement::Name() const { return Narrow(name); }

std::string XmlElement::Value() const {
  if (!children.empty()) throw Failure("XML元素“" + Name() + "”含有下级元素，不是单一的文本值");
  return Narrow(Trim(text));
}

// Searches depth first: a match inside the first child wins over a later child that matches
// directly. The pointer leads into this tree and lasts only while the vectors holding the element
// are unchanged.
const XmlElement* XmlElement::FindDescendant(std::string_view wanted) const {
  for (const XmlElement& child : children) {
    if (SameText(child.Name(), wanted)) return &child;
    if (const XmlElement* found = child.FindDescendant(wanted)) return found;
  }
  return nullptr;
}

// Only the name is checked here. A control character in the value is stored, and makes XmlText
// throw later.
XmlElement& XmlElement::Add(std::string_view childName, std::string_view value) {
  XmlElement child{.name = Widen(childName), .text = Widen(value)};
  if (child.name.empty() || !IsNameStart(child.name.front()) || !std::ranges::all_of(child.name, IsNameCharacter)) {
    throw Failure("“" + std::string(childName) + "”不是有效的XML元素名");
  }
  return children.emplace_back(std::move(child));
}

// Without a colon, find gives npos, and npos + 1 wraps to 0, so the whole name is returned.
std::wstring_view LocalName(std::wstring_view name) { return name.substr(name.find(L':') + 1); }

std::wstring XmlText(const XmlDocument& document) {
  std::wstring xml = document.declaration;
  AppendElement(xml, document.root);
  return xml;
}

std::string XmlField(std::string_view name, std::string_view value) {
  const std::string whole = Narrow(Widen(value));  // half a character at its end would swallow the "<" after it
  // The ampersand has to go first. Replaced last, it would turn the "&lt;" made from "<" into
  // "&amp;lt;".
  const std::string escaped = ReplaceAll(ReplaceAll(ReplaceAll(whole, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
  return "<" + std::string(name) + ">" + escaped + "</" + std::string(name) + ">";
}

std::wstring_view DeclarationOf(std::wstring_view text) {
  constexpr std::wstring_view kOpening = L"<?xml";
  // A blank must follow the opening, or a processing instruction such as <?xml-stylesheet?> would
  // pass for a declaration.
  if (!text.starts_with(kOpening) || text.size() == kOpening.size() || text[kOpening.size()] > L' ') return {};
  const size_t end = text.find(L"?>");
  return end == std::wstring_view::npos ? std::wstring_view() : text.substr(0, end + 2);
}

std::wstring_view WithoutPadding(std::wstring_view text) {
  // Needs a "<" in the text: with none, the prefix to remove would be longer than the view.
  text.remove_prefix(text.find(L'<'));
  // Blanks after the last ">" stay and the first other character ends the text, so "</a>\r\n\x1A"
  // keeps its line break and loses the 0x1A.
  return text.substr(0, text.find_first_not_of(L" \t\r\n", text.rfind(L'>') + 1));
}

bool IsXmlCharacter(wchar_t c) { return c >= L' ' ? c < 0xFFFE : c == L'\t' || c == L'\n' || c == L'\r'; }

void ReplaceNonXmlCharacters(XmlElement& element) {
  std::ranges::replace_if(element.text, std::not_fn(IsXmlCharacter), L'?');
  for (XmlElement& child : element.children) ReplaceNonXmlCharacters(child);
}

}  // namespace tavu
