// HTTP POST over WinInet.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32.h"

namespace tavu {

// No connection, a time-out, a reply that was cut short, or an HTTP error that carries no SOAP fault.
class TransportError : public Failure {
 public:
  using Failure::Failure;
};

struct HttpEndpoint {
  std::string host;
  std::string port;
  std::string path;

  std::string Url() const { return "http://" + host + ":" + port + path; }
};

// In milliseconds.
struct HttpTimeouts {
  DWORD send;
  DWORD connect;
  DWORD receive;
};

struct HttpReply {
  DWORD status = 0;
  std::string body;
  bool hasLength = false;  // the body is known to be whole, because it has the length that was announced
};

class HttpSession {
 public:
  // Throws Failure when WinInet cannot be started.
  HttpSession();

  // Sends the request exactly once, on a connection of its own. `headers` are lines ended by CR LF.
  // Throws TransportError unless a reply arrives.
  HttpReply Post(const HttpEndpoint& endpoint, const HttpTimeouts& timeouts, std::wstring_view headers,
                 std::string_view body) const;

 private:
  struct Closer {
    void operator()(void* handle) const;
  };
  using Handle = std::unique_ptr<void, Closer>;

  Handle session_;
};

}  // namespace tavu
