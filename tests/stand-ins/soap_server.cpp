#include "stand-ins/soap_server.h"

#include <algorithm>
#include <stdexcept>

#include "stand-ins/contract.h"

namespace {

void Expect(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error("expected " + what);
}

struct Tag {
  std::string prefix, name, attributes;

  std::string Declared(const std::string& forPrefix) const {
    return Between(attributes, forPrefix.empty() ? "xmlns=\"" : "xmlns:" + forPrefix + "=\"", "\"");
  }
};

// Takes a start tag off the front.
Tag TakeTag(std::string_view& xml) {
  Expect(xml.starts_with('<') && Has(xml, ">"), "a tag");
  const std::string tag(xml.substr(1, xml.find('>') - 1));
  xml.remove_prefix(tag.size() + 2);
  const std::string name = tag.substr(0, tag.find(' '));
  const size_t colon = name.find(':');
  return {colon == std::string::npos ? "" : name.substr(0, colon), name.substr(colon + 1), tag.substr(name.size())};
}

std::string Unescaped(std::string text) {
  text = Replaced(Replaced(text, "\r\n", "\n"), "\r", "\n");  // as every XML parser does
  text = Replaced(Replaced(Replaced(text, "&#13;", "\r"), "&lt;", "<"), "&gt;", ">");
  Expect(Occurrences(text, "&") == Occurrences(text, "&amp;"), "every ampersand to be escaped");
  return Bytes(Wide(Replaced(text, "&amp;", "&"), CP_UTF8));
}

SoapRequest Parse(const std::string& head, const std::string& body) {
  Expect(head.starts_with("POST "), "POST");
  Expect(Has(head, "\r\nSOAPAction: \"\"\r\n"), "an empty SOAPAction");
  Expect(Has(head, "\r\nContent-Type: text/xml; charset=utf-8\r\n"), "text/xml in UTF-8");
  Expect(Has(head, "\r\nConnection: close\r\n"), "Connection: close");

  std::string_view xml = body;
  if (xml.starts_with("<?xml")) TakeTag(xml);
  const Tag envelope = TakeTag(xml);
  Expect(
      envelope.name == "Envelope" && envelope.Declared(envelope.prefix) == "http://schemas.xmlsoap.org/soap/envelope/",
      "a SOAP 1.1 envelope");
  const Tag soapBody = TakeTag(xml);
  const Tag call = TakeTag(xml);
  const std::string path = Between(head, " ", " ");
  const auto operation =
      std::ranges::find_if(kOperations, [&](auto& o) { return o.name == call.name && o.service.path == path; });
  Expect(soapBody.name == "Body" && operation != std::end(kOperations), "no " + call.name + " at " + path);
  const bool encoded = operation->service.isRpcEncoded;
  Expect(call.Declared(call.prefix) == operation->service.namespaceUri, "the service's namespace");
  Expect(Has(soapBody.attributes, "http://schemas.xmlsoap.org/soap/encoding/") == encoded, "the service's encoding");
  Expect(call.prefix.empty() != encoded, "only wrapped parameters to be in a namespace");

  SoapRequest request{.key = call.name, .body = body};
  for (const std::string& name : Words(operation->parameters)) {
    const Tag parameter = TakeTag(xml);
    Expect(parameter.prefix.empty() && parameter.name == name, name + " in " + call.name + ", not " + parameter.name);
    Expect(Has(parameter.attributes, "xsi:type=\"xsd:string\"") == encoded, "only encoded parameters to have a type");
    const std::string text(xml.substr(0, xml.find('<')));
    xml.remove_prefix(text.size());
    Expect(TakeTag(xml).name == "/" + name, "only text in " + name);
    request.parameters.emplace_back(name, Unescaped(text));
  }
  Expect(xml.starts_with("</"), "no further parameter in " + call.name);
  if (call.name == "tavu_call" || call.name == "callService") request.key = request.parameters[0].second;
  return request;
}

}  // namespace

std::string SoapRequest::operator[](const std::string& name) const {
  const auto found = std::ranges::find(parameters, name, &Fields::value_type::first);
  return found == parameters.end() ? "(no " + name + ")" : found->second;
}

std::string SoapRequest::Values() const {
  std::string values;
  for (const auto& parameter : parameters) values += parameter.second + " ";
  return values.substr(0, values.size() - 1);
}

Reply Http(int status, const std::string& body, const std::string& moreHeaders) {
  return {"HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: text/xml; charset=utf-8\r\n" + moreHeaders +
          "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body};
}

std::string Envelope(const std::string& content) {
  return R"(<?xml version="1.0" encoding="UTF-8"?><s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/" )"
         R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><s:Body>)" +
         content + "</s:Body></s:Envelope>";
}

Reply Result(const std::string& bytes, UINT codePage) {
  std::string text = Replaced(Bytes(Wide(bytes, codePage), CP_UTF8), "&", "&amp;");
  text = Replaced(Replaced(Replaced(text, "<", "&lt;"), ">", "&gt;"), "\r", "&#13;");
  return Http(200, Envelope("<n:response xmlns:n=\"urn:n\"><return>" + text + "</return></n:response>"));
}

Reply Fault(const std::string& text) {
  return Http(500, Envelope("\n <s:Fault>\n  <faultcode>s:Server</faultcode>\n  <faultstring>" + Utf8(text) +
                            "</faultstring>\n </s:Fault>\n"));
}

std::vector<SoapRequest> SoapServer::Take() {
  std::vector<SoapRequest> taken;
  requests_->swap(taken);
  return taken;
}

Texts SoapServer::TakeKeys() {
  Texts keys;
  for (const SoapRequest& request : Take()) keys.push_back(request.key);
  return keys;
}

SoapRequest SoapServer::TakeOne() {
  const std::vector<SoapRequest> taken = Take();
  return taken.size() == 1 ? taken[0] : SoapRequest{.key = std::to_string(taken.size()) + " requests"};
}

void SoapServer::Serve(const Connection& connection) {
  std::string received;
  size_t headLength = 0;
  for (size_t total = std::string::npos; received.size() < total;) {
    const std::string more = connection.Receive();
    if (more.empty()) return;
    received += more;
    if (headLength > 0 || !Has(received, "\r\n\r\n")) continue;
    headLength = received.find("\r\n\r\n") + 4;
    total = headLength + std::stoul("0" + Between(received, "\r\nContent-Length: ", "\r\n"));
  }

  Reply reply;
  try {
    const SoapRequest request = Parse(received.substr(0, headLength), received.substr(headLength));
    requests_->push_back(request);
    reply = handlers_.contains(request.key) ? handlers_[request.key](request) : fallback_(request);
    if (tamper) tamper(reply);
  } catch (const std::exception& rejection) {
    rejections_->push_back(rejection.what());
    reply = Fault(rejection.what());
  }
  if (reply.delay == INFINITE) {
    connection.Receive();
    return;
  }
  if (reply.delay > 0) Sleep(reply.delay);
  connection.Send(reply.http);
}
