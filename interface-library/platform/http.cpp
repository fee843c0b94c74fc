#include "platform/http.h"

#include <wininet.h>

#include <optional>

#include "platform/text.h"

namespace tavu {
namespace {

constexpr size_t kLargestReply = 64 << 20;

// Following a redirect or answering a login challenge would send the request a second time.
constexpr DWORD kRequestFlags = INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_NO_AUTH | INTERNET_FLAG_NO_UI |
                                INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_RELOAD;

// It has threads of its own, which must not be unloaded together with this library.
HMODULE WinInet() {
  static const HMODULE library = PinSystemLibrary(L"wininet.dll");
  return library;
}

std::string LastInternetError() {
  const DWORD error = GetLastError();
  return ErrorText(error, WinInet());
}

void Check(bool succeeded, const char* step, const HttpEndpoint& endpoint) {
  if (succeeded) return;
  const std::string reason = LastInternetError();
  throw TransportError(step + reason + " - " + endpoint.Url());
}

INTERNET_PORT PortOf(const HttpEndpoint& endpoint) {
  const int port = IsDigits(endpoint.port) && endpoint.port.size() <= 5 ? std::stoi(endpoint.port) : 0;
  if (endpoint.host.empty() || port < 1 || port > 65535) throw TransportError("服务器地址无效 - " + endpoint.Url());
  return static_cast<INTERNET_PORT>(port);
}

void SetTimeout(HINTERNET request, DWORD option, DWORD milliseconds) {
  InternetSetOptionW(request, option, &milliseconds, sizeof milliseconds);
}

std::optional<DWORD> NumberInHeader(HINTERNET request, DWORD header) {
  DWORD value = 0;
  DWORD size = sizeof value;
  if (!HttpQueryInfoW(request, header | HTTP_QUERY_FLAG_NUMBER, &value, &size, nullptr)) return std::nullopt;
  return value;
}

// The body is streamed rather than handed over, so that WinInet has nothing with which to try again by itself.
void Send(HINTERNET request, const HttpEndpoint& endpoint, const std::wstring& headers, std::string_view body) {
  INTERNET_BUFFERSW head{.dwStructSize = sizeof head,
                         .lpcszHeader = headers.c_str(),
                         .dwHeadersLength = headers.size(),
                         .dwBufferTotal = body.size()};
  Check(HttpSendRequestExW(request, &head, nullptr, 0, 0), "无法连接服务器：", endpoint);
  while (!body.empty()) {
    DWORD written = 0;
    Check(InternetWriteFile(request, body.data(), body.size(), &written) && written > 0, "发送请求失败：", endpoint);
    body.remove_prefix(written);
  }
  Check(HttpEndRequestW(request, nullptr, 0, 0), "未收到服务器的应答：", endpoint);
}

HttpReply Receive(HINTERNET request, const HttpEndpoint& endpoint) {
  // Wine ends a request that has timed out as if it had succeeded, and reading on would wait a second time.
  HttpReply reply{.status = NumberInHeader(request, HTTP_QUERY_STATUS_CODE).value_or(0)};
  if (reply.status == 0) throw TransportError("未收到服务器的应答：连接已断开或超时 - " + endpoint.Url());
  const std::optional<DWORD> announced = NumberInHeader(request, HTTP_QUERY_CONTENT_LENGTH);
  char chunk[8192];
  DWORD read = 0;
  do {
    Check(InternetReadFile(request, chunk, sizeof chunk, &read), "接收应答失败：", endpoint);
    reply.body.append(chunk, read);
    if (reply.body.size() > kLargestReply) throw TransportError("服务器的应答过大 - " + endpoint.Url());
  } while (read > 0);
  if (announced && reply.body.size() < *announced) throw TransportError("服务器的应答不完整 - " + endpoint.Url());
  reply.hasLength = announced.has_value();
  return reply;
}

}  // namespace

void HttpSession::Closer::operator()(void* handle) const { InternetCloseHandle(handle); }

HttpSession::HttpSession() {
  WinInet();
  session_.reset(InternetOpenW(L"tavu", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!session_) throw Failure(LastInternetError());
}

HttpReply HttpSession::Post(const HttpEndpoint& endpoint, const HttpTimeouts& timeouts, std::wstring_view headers,
                            std::string_view body) const {
  const Handle connection(InternetConnectW(session_.get(), Widen(endpoint.host).c_str(), PortOf(endpoint), nullptr,
                                           nullptr, INTERNET_SERVICE_HTTP, 0, 0));
  Check(connection != nullptr, "无法连接服务器：", endpoint);
  const Handle request(HttpOpenRequestW(connection.get(), L"POST", Widen(endpoint.path).c_str(), nullptr, nullptr,
                                        nullptr, kRequestFlags, 0));
  Check(request != nullptr, "无法连接服务器：", endpoint);
  SetTimeout(request.get(), INTERNET_OPTION_SEND_TIMEOUT, timeouts.send);
  SetTimeout(request.get(), INTERNET_OPTION_CONNECT_TIMEOUT, timeouts.connect);
  SetTimeout(request.get(), INTERNET_OPTION_RECEIVE_TIMEOUT, timeouts.receive);

  // WinInet pools connections for the whole process unless the request itself says otherwise.
  Send(request.get(), endpoint, std::wstring(headers) + L"Connection: close\r\n", body);
  return Receive(request.get(), endpoint);
}

}  // namespace tavu
