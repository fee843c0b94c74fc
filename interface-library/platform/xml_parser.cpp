// Parsing XML with MSXML 6.
#include <algorithm>
#include <optional>

#include "platform/com.h"
#include "platform/text.h"
#include "platform/xml.h"

#include <msxml2.h>

namespace tavu {
namespace {

// MinGW names neither of these.
constexpr CLSID kDomDocument60 = {0x88d96a05, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
constexpr IID kIXMLDOMDocument = {0x2933bf81, 0x7b36, 0x11d2, {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};

constexpr int kDeepestNesting = 64;

using Node = ComPtr<IXMLDOMNode>;

[[noreturn]] void FailAsMalformed(std::wstring_view reason = {}) {
  throw Failure(reason.empty() ? "XML文档格式不正确" : "XML文档格式不正确：" + Narrow(reason));
}

// Takes ` name="value"` off the front, and gives the value. Nothing, and nothing taken, when something else is there.
std::optional<std::string> TakeSetting(std::wstring_view& text, std::wstring_view name) {
  std::wstring_view rest = Trim(text);
  const auto take = [&](std::wstring_view word) {
    if (!rest.starts_with(word)) return false;
    rest = Trim(rest.substr(word.size()));
    return true;
  };
  const bool isSetOff = !text.empty() && text.front() <= L' ';
  if (!isSetOff || !take(name) || !take(L"=") || rest.find_first_of(L"\"'") != 0) return std::nullopt;
  const size_t closing = rest.find(rest.front(), 1);
  if (closing == std::wstring_view::npos) return std::nullopt;
  text = rest.substr(closing + 1);
  return Narrow(rest.substr(1, closing - 1));
}

bool IsEncodingName(std::string_view name) {
  const std::string lower = LowerCase(name);
  return lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789._-") == std::string::npos && lower[0] >= 'a';
}

// MSXML never sees the declaration, which is saved as it stands for the host's parser to read.
void CheckDeclaration(std::wstring_view declaration) {
  std::wstring_view rest = declaration.substr(std::wstring_view(L"<?xml").size());
  const std::string version = TakeSetting(rest, L"version").value_or("");
  const std::string encoding = TakeSetting(rest, L"encoding").value_or("UTF-8");
  const std::string standalone = TakeSetting(rest, L"standalone").value_or("no");
  const bool isSound = version.starts_with("1.") && IsDigits(version.substr(2)) && IsEncodingName(encoding) &&
                       (standalone == "yes" || standalone == "no") && Trim(rest) == L"?>";
  if (!isSound) FailAsMalformed(L"XML声明有误");
}

// Only comments and processing instructions may stand before the root. Not every MSXML refuses a DOCTYPE by itself,
// and its entities could read files or fill the memory.
void CheckProlog(std::wstring_view text) {
  if (!DeclarationOf(text).empty()) FailAsMalformed();  // a second one
  for (text = Trim(text); text.starts_with(L"<!--") || text.starts_with(L"<?"); text = Trim(text)) {
    const bool isComment = text[1] == L'!';
    const std::wstring_view closing = isComment ? L"-->" : L"?>";
    const size_t end = text.find(closing, isComment ? 4 : 2);
    if (end == std::wstring_view::npos) FailAsMalformed();
    text.remove_prefix(end + closing.size());
  }
  if (text.starts_with(L"<!")) throw Failure("XML文档不允许含有DOCTYPE声明");
  if (!text.starts_with(L'<')) FailAsMalformed();
}

std::wstring NameOf(IXMLDOMNode& node) {
  Bstr name;
  CheckCom(node.get_nodeName(Into(name)));
  return std::wstring(ViewOf(name.get()));
}

void AppendValueOf(IXMLDOMNode& node, std::wstring& text) {
  VARIANT value{};
  CheckCom(node.get_nodeValue(&value));
  if (value.vt == VT_BSTR) text += ViewOf(Bstr(value.bstrVal).get());
}

void ReadAttributes(IXMLDOMNode& node, XmlElement& element) {
  ComPtr<IXMLDOMNamedNodeMap> attributes;
  CheckCom(node.get_attributes(Into(attributes)));
  LONG count = 0;
  if (attributes) CheckCom(attributes->get_length(&count));
  for (LONG i = 0; i < count; ++i) {
    Node attribute;
    attributes->get_item(i, Into(attribute));
    if (attribute) {
      AppendValueOf(*attribute, element.attributes.emplace_back(NameOf(*attribute), L"").second);
    } else if (element.name.find(L':') == std::wstring::npos) {
      // Wine counts the declaration of a default namespace, but cannot hand it out.
      Bstr uri;
      CheckCom(node.get_namespaceURI(Into(uri)));
      element.attributes.emplace_back(L"xmlns", ViewOf(uri.get()));
    }
  }
}

XmlElement ReadElement(IXMLDOMNode& node, int depth) {
  if (depth > kDeepestNesting) throw Failure("XML文档的嵌套层次过深");
  XmlElement element{.name = NameOf(node)};
  ReadAttributes(node, element);
  Node child;
  CheckCom(node.get_firstChild(Into(child)));
  while (child) {
    DOMNodeType type = NODE_INVALID;
    CheckCom(child->get_nodeType(&type));
    if (type == NODE_ELEMENT) {
      element.children.push_back(ReadElement(*child, depth + 1));
    } else if (type == NODE_TEXT || type == NODE_CDATA_SECTION) {
      AppendValueOf(*child, element.children.empty() ? element.text : element.children.back().tail);
    }
    CheckCom(child->get_nextSibling(Into(child)));
  }
  element.children.shrink_to_fit();
  return element;
}

// Straight from MSXML's own factory. CoCreateInstance would search the registry for every document, and unload MSXML
// after each in a host that has no apartment of its own.
ComPtr<IXMLDOMDocument> NewDocument() {
  static const auto getClassObject =
      FindFunction<LPFNGETCLASSOBJECT>(PinSystemLibrary(L"msxml6.dll"), "DllGetClassObject");
  ComPtr<IClassFactory> factory;
  CheckCom(getClassObject ? getClassObject(kDomDocument60, IID_IClassFactory, Into(factory)) : CO_E_ERRORINDLL);
  ComPtr<IXMLDOMDocument> dom;
  CheckCom(factory->CreateInstance(nullptr, kIXMLDOMDocument, Into(dom)));
  return dom;
}

ComPtr<IXMLDOMDocument> Load(std::wstring_view text) {
  ComPtr<IXMLDOMDocument> dom = NewDocument();
  CheckCom(dom->put_preserveWhiteSpace(VARIANT_TRUE));
  VARIANT_BOOL loaded = VARIANT_FALSE;
  dom->loadXML(MakeBstr(text).get(), &loaded);
  if (loaded == VARIANT_FALSE) {
    ComPtr<IXMLDOMParseError> error;
    Bstr reason;
    dom->get_parseError(Into(error));
    if (error) error->get_reason(Into(reason));
    FailAsMalformed(Trim(ViewOf(reason.get())));
  }
  return dom;
}

}  // namespace

XmlDocument ParseXml(std::wstring_view text) {
  if (text.starts_with(L'\xFEFF')) text.remove_prefix(1);
  text = Trim(text);
  const std::wstring_view declaration = DeclarationOf(text);
  const std::wstring_view content = text.substr(declaration.size());
  if (!std::ranges::all_of(text, IsXmlCharacter)) FailAsMalformed();  // MSXML would take a zero for the text's end
  if (!declaration.empty()) CheckDeclaration(declaration);
  CheckProlog(content);

  const ComScope com(COINIT_MULTITHREADED);  // MSXML takes either model, and this one needs no window made for it
  const ComPtr<IXMLDOMDocument> dom = Load(content);
  ComPtr<IXMLDOMElement> root;
  CheckCom(dom->get_documentElement(Into(root)));
  if (!root) FailAsMalformed();
  return {std::wstring(declaration), ReadElement(*root, 1)};
}

}  // namespace tavu
