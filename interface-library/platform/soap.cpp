#include "platform/soap.h"

#include <algorithm>
#include <cwchar>

#include "platform/text.h"
#include "platform/xml_file.h"

namespace tavu {
namespace {

constexpr wchar_t kHeaders[] = L"Content-Type: text/xml; charset=utf-8\r\nSOAPAction: \"\"\r\n";

std::string BuildRequest(const SoapService& service, const SoapOperation& operation,
                         const std::vector<std::wstring>& arguments) {
  const auto parameters = operation.Parameters();
  if (arguments.size() != parameters.size()) throw Failure("程序错误：参数个数不符：" + std::string(operation.name));
  const bool encoded = service.style == SoapStyle::kRpcEncoded;

  XmlDocument request{kUtf8Declaration, {.name = L"SOAP-ENV:Envelope"}};
  request.root.attributes = {{L"xmlns:SOAP-ENV", L"http://schemas.xmlsoap.org/soap/envelope/"},
                             {L"xmlns:xsd", L"http://www.w3.org/2001/XMLSchema"},
                             {L"xmlns:xsi", L"http://www.w3.org/2001/XMLSchema-instance"}};
  XmlElement& body = request.root.Add("SOAP-ENV:Body");
  if (encoded) body.attributes = {{L"SOAP-ENV:encodingStyle", L"http://schemas.xmlsoap.org/soap/encoding/"}};

  // RPC parameters are in no namespace; wrapped ones are in the operation's.
  XmlElement& call = body.Add((encoded ? "NS1:" : "") + std::string(operation.name));
  call.attributes = {{encoded ? L"xmlns:NS1" : L"xmlns", Widen(service.namespaceUri)}};
  for (size_t i = 0; i < parameters.size(); ++i) {
    XmlElement& parameter = call.Add(parameters[i]);
    parameter.text = arguments[i];
    if (encoded) parameter.attributes = {{L"xsi:type", L"xsd:string"}};
  }
  return ToUtf8(XmlText(request));
}

struct CharacterReference {
  unsigned long code = 0;
  size_t end = 0;  // the position after its semicolon
};

CharacterReference ReferenceAt(const std::wstring& text, size_t position) {
  if (text.compare(position, 2, L"&#") != 0) return {};
  const bool isHex = text[position + 2] == L'x';
  wchar_t* end = nullptr;
  const unsigned long code = std::wcstoul(&text[position + (isHex ? 3 : 2)], &end, isHex ? 16 : 10);
  if (*end != L';') return {};
  return {code, static_cast<size_t>(end + 1 - text.data())};
}

// Some servers write a character beyond U+FFFF, as in rare personal names, as one reference for each of its two
// surrogates, which is not XML.
std::wstring JoinSurrogateReferences(const std::wstring& text) {
  std::wstring joined;
  size_t copied = 0;
  for (size_t at = text.find(L"&#"); at != std::wstring::npos; at = text.find(L"&#", at + 2)) {
    const CharacterReference high = ReferenceAt(text, at);
    if (!IS_HIGH_SURROGATE(high.code)) continue;
    const CharacterReference low = ReferenceAt(text, high.end);
    if (!IS_LOW_SURROGATE(low.code)) continue;
    joined.append(text, copied, at - copied).append({static_cast<wchar_t>(high.code), static_cast<wchar_t>(low.code)});
    copied = low.end;
  }
  return joined.append(text, copied);
}

const XmlElement* ChildNamed(const XmlElement& parent, std::wstring_view localName) {
  const auto child = std::ranges::find(parent.children, localName, [](const auto& c) { return LocalName(c.name); });
  return child == parent.children.end() ? nullptr : &*child;
}

std::wstring Attribute(const XmlElement& element, std::wstring_view name) {
  const auto found = std::ranges::find_if(element.attributes, [&](const auto& pair) { return pair.first == name; });
  return found == element.attributes.end() ? L"" : found->second;
}

// The Body of the reply, which holds at least one element.
XmlElement ReadBody(const HttpReply& reply) {
  const XmlDocument envelope = ParseXml(JoinSurrogateReferences(DecodeXml(reply.body)));
  const XmlElement* body = LocalName(envelope.root.name) == L"Envelope" ? ChildNamed(envelope.root, L"Body") : nullptr;
  if (!body || body->children.empty()) throw Failure("服务器的应答不是SOAP消息");
  return *body;
}

std::wstring ResultIn(const XmlElement& body) {
  const XmlElement& response = body.children.front();
  if (response.children.empty()) return {};
  const XmlElement* result = &response.children.front();  // servers disagree about its name
  // An encoded result may be a mere reference to an element further down.
  if (const std::wstring reference = Attribute(*result, L"href"); !reference.empty()) {
    const auto target = std::ranges::find(body.children, reference, [](auto& e) { return L'#' + Attribute(e, L"id"); });
    result = target == body.children.end() ? nullptr : &*target;
  }
  if (!result || !result->children.empty()) throw Failure("服务器应答中的返回值不是文本");
  return result->text;
}

std::wstring ReadResult(const HttpReply& reply, const HttpEndpoint& endpoint) {
  const bool isOk = reply.status == 200;
  const auto httpError = [&] {
    return TransportError("服务器返回HTTP错误 " + std::to_string(reply.status) + " - " + endpoint.Url());
  };
  XmlElement body;
  try {
    body = ReadBody(reply);
  } catch (const Failure&) {
    if (!isOk) throw httpError();
    // Without an announced length, only the missing end of the envelope shows that the connection broke.
    const bool isCut = reply.body.empty() || (!reply.hasLength && !Trim(reply.body).ends_with("Envelope>"));
    if (isCut) throw TransportError("服务器的应答不完整 - " + endpoint.Url());
    throw;
  }
  if (const XmlElement* fault = ChildNamed(body, L"Fault")) {
    const XmlElement* reason = ChildNamed(*fault, L"faultstring");
    const std::string text = reason ? Narrow(Trim(reason->text)) : "";
    throw Failure(text.empty() ? "服务器返回了未说明原因的SOAP错误" : text);
  }
  if (!isOk) throw httpError();
  return ResultIn(body);
}

}  // namespace

std::span<const std::string_view> SoapOperation::Parameters() const {
  return {parameterSlots.begin(), std::ranges::find(parameterSlots, std::string_view())};
}

SoapProxy::SoapProxy(const SoapService& service, std::string host, std::string port)
    : service_(service), endpoint_{std::move(host), std::move(port), std::string(service.path)} {}

std::wstring SoapProxy::Call(const SoapOperation& operation, const std::vector<std::wstring>& arguments) const {
  const std::string request = BuildRequest(service_, operation, arguments);
  return ReadResult(session_.Post(endpoint_, service_.timeouts, kHeaders, request), endpoint_);
}

}  // namespace tavu
