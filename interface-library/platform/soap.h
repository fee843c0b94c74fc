// A SOAP 1.1 client for operations that take texts and return one.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

namespace tavu {

enum class SoapStyle { kRpcEncoded, kDocumentLiteralWrapped };

struct SoapService {
  std::string_view path;
  std::string_view namespaceUri;
  SoapStyle style;
  HttpTimeouts timeouts;
};

struct SoapOperation {
  std::string_view name;
  std::array<std::string_view, 18> parameterSlots;  // in wire order; the unused ones are empty

  std::span<const std::string_view> Parameters() const;
};

// The way to one service for one remote call.
class SoapProxy {
 public:
  // Throws Failure when no HTTP session can be had. The address is not looked at until the call.
  SoapProxy(const SoapService& service, std::string host, std::string port);

  // Sends the request once and returns the result; a null result is the empty text. Throws TransportError, or
  // Failure for a SOAP fault and for a reply that is not SOAP.
  std::wstring Call(const SoapOperation& operation, const std::vector<std::wstring>& arguments) const;

 private:
  SoapService service_;
  HttpEndpoint endpoint_;
  HttpSession session_;
};

}  // namespace tavu
