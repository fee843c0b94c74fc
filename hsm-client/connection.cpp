#include "connection.h"

#include <winsock2.h>

#include <algorithm>
#include <utility>

#include "hesmo.h"

namespace hesmo {
namespace {

constexpr DWORD kReplyPatience = 30000;  // milliseconds for the whole reply
constexpr DWORD kFloodPatience = 3000;   // milliseconds for throwing away what nobody has asked for
constexpr std::uint8_t kErrorStatus = 'E';

struct Event {
  ~Event() { CloseHandle(handle); }
  HANDLE handle = CreateEventW(nullptr, TRUE, FALSE, nullptr);
} const replyArrived;

// As much of the text as is a decimal number, cut to 16 bits.
u_short PortOf(const char* text) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  unsigned port = 0;
  for (; *text >= '0' && *text <= '9'; ++text) port = port * 10 + (*text - '0');
  return static_cast<u_short>(negative ? 0 - port : port);
}

}  // namespace

int Exchange::HsmTransact(Bytes request, size_t replyLength) {
  if (const int failure = SendRequest(request)) return failure;
  sentAt_ = GetTickCount();
  if (const int failure = ReceiveReply(1)) return failure;
  if (ReplyBuffer[0] != kErrorStatus) return ReceiveReply(replyLength);
  if (const int failure = ReceiveReply(2)) return failure;
  return ReplyBuffer[1] == 0 ? -1 : -ReplyBuffer[1];  // minus zero would pass for success
}

// A reply does not say which request it answers, so whatever has come before the request would pass for its reply.
// False when there is no end to it.
bool Exchange::DiscardQueued() const {
  const DWORD start = GetTickCount();
  for (u_long queued = 0; ioctlsocket(socket_, FIONREAD, &queued) == 0 && queued > 0;) {
    if (GetTickCount() - start > kFloodPatience || DiscardSome() == 0) return false;
  }
  return true;
}

// The number of bytes; 0 when the connection has ended.
size_t Exchange::DiscardSome() const {
  return std::max(0, recv(socket_, reinterpret_cast<char*>(ReplyBuffer.data()), ReplyBuffer.size(), 0));
}

int Exchange::SendRequest(Bytes request) const {
  const int length = static_cast<int>(request.size());
  if (DiscardQueued() && send(socket_, reinterpret_cast<const char*>(request.data()), length, 0) == length) return 0;
  closesocket(socket_);
  return HESMO_SEND_FAILED;
}

// The number of bytes that came; 0, with the socket closed, when none did in time. An overlapped receive has a bound
// at no extra cost, where select would be a second call for every reply.
size_t Exchange::ReceiveMore() {
  WSABUF rest{ReplyBuffer.size() - received_, reinterpret_cast<char*>(&ReplyBuffer[received_])};
  WSAOVERLAPPED receive{.hEvent = replyArrived.handle};
  DWORD count = 0;
  DWORD flags = 0;
  if (WSARecv(socket_, &rest, 1, &count, &flags, &receive, nullptr) != 0 && WSAGetLastError() == WSA_IO_PENDING) {
    const DWORD elapsed = std::min<DWORD>(GetTickCount() - sentAt_, kReplyPatience);
    if (WaitForSingleObject(receive.hEvent, kReplyPatience - elapsed) != WAIT_OBJECT_0) {
      CancelIo(reinterpret_cast<HANDLE>(socket_));
      closesocket(socket_);
      WaitForSingleObject(receive.hEvent, INFINITE);  // for the cancelled receive to let go of this frame
      return 0;
    }
    if (!WSAGetOverlappedResult(socket_, &receive, &count, FALSE, &flags)) count = 0;
  }
  if (count == 0) closesocket(socket_);
  return count;
}

int Exchange::ReceiveReply(size_t length) {
  while (received_ < length) {
    const size_t count = ReceiveMore();
    if (count == 0) return HESMO_RECEIVE_FAILED;
    received_ += count;
  }
  return 0;
}

void Exchange::DiscardReply(size_t length) {
  size_t seen = std::exchange(received_, 0);
  while (seen < length && GetTickCount() - sentAt_ < kReplyPatience) {
    fd_set sockets{1, {static_cast<SOCKET>(socket_)}};
    timeval quiet{1, 0};  // the length may be nonsense, with nothing more to come
    if (select(0, &sockets, nullptr, nullptr, &quiet) != 1) break;
    const size_t count = DiscardSome();
    if (count == 0) break;
    seen += count;
  }
  // Not closed: the caller still holds the number, which Windows would give to someone else.
  if (seen < length) shutdown(socket_, SD_BOTH);
}

}  // namespace hesmo

// Winsock is started at every call of the entry point and never cleaned up. Callers rely on finding it started.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, void*) {
  constexpr WORD kVersion = MAKEWORD(1, 1);
  WSADATA winsock;
  if (WSAStartup(kVersion, &winsock) == 0 && winsock.wVersion == kVersion) return TRUE;
  WSACleanup();
  return FALSE;
}

int __stdcall ConnectToHsm(const char* ip, const char* port) {
  if (!ip || !port) return HESMO_NO_CONNECTION;
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(hesmo::PortOf(port))};
  address.sin_addr.s_addr = inet_addr(ip);
  const SOCKET connection = socket(AF_INET, SOCK_STREAM, 0);
  if (connection == INVALID_SOCKET) return HESMO_NO_SOCKET;
  if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    closesocket(connection);
    return HESMO_NO_CONNECTION;
  }
  return static_cast<int>(connection);
}

int __stdcall CloseConnect(int socket) {
  closesocket(socket);
  return 0;
}
