#include "platform/tcp_client.h"

#include <winsock2.h>

#include <cstring>

#include "platform/text.h"

namespace tavu {
namespace {

constexpr UINT kConnectedMessage = WM_USER;
constexpr UINT kReadableMessage = WM_USER + 1;
constexpr UINT kResolvedMessage = WM_USER + 2;

// Chunks are read on timer ticks, which rank below the host's input and painting. Read on Winsock's own messages,
// a flood would starve both.
constexpr UINT_PTR kReceiveTimer = 1;
constexpr UINT kPauseBetweenChunks = 10;

// Winsock is started once and stays: it must not be cleaned up while a library unloads, nor under a name lookup that
// was given up and is still running.
bool StartWinsock() {
  static const bool started = [] {
    PinSystemLibrary(L"ws2_32.dll");
    WSADATA data;
    return WSAStartup(MAKEWORD(1, 1), &data) == 0;
  }();
  return started;
}

class NameLookup : private Window {
 public:
  // INADDR_NONE when the name has no address, or none by the deadline.
  u_long AddressOf(const std::string& host, DWORD deadline) {
    auto answer = std::make_unique<char[]>(MAXGETHOSTSTRUCT);
    const HANDLE task = WSAAsyncGetHostByName(Handle(), kResolvedMessage, host.c_str(), answer.get(), MAXGETHOSTSTRUCT);
    if (!task) return INADDR_NONE;
    if (!DispatchMessagesUntil([&] { return error_.has_value(); }, deadline)) {
      WSACancelAsyncRequest(task);
      static_cast<void>(answer.release());  // the lookup may yet write to it
      return INADDR_NONE;
    }
    const auto* entry = reinterpret_cast<const hostent*>(answer.get());
    u_long address = INADDR_NONE;
    if (error_ == 0 && entry->h_addr_list[0]) std::memcpy(&address, entry->h_addr_list[0], sizeof address);
    return address;
  }

 private:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM lParam) override {
    if (message != kResolvedMessage) return std::nullopt;
    error_ = WSAGETASYNCERROR(lParam);
    return 0;
  }

  std::optional<int> error_;
};

// Whether the attempt to connect has succeeded; nothing while it is under way.
std::optional<bool> ConnectOutcome(SOCKET socket) {
  fd_set connected{1, {socket}};
  fd_set failed{1, {socket}};
  timeval noWait{};
  const int ready = select(0, nullptr, &connected, &failed, &noWait);
  if (ready == 0) return std::nullopt;
  return ready > 0 && failed.fd_count == 0;
}

SOCKET OpenConnection(const std::string& host, const std::string& port, DWORD deadline) {
  if (!IsDigits(port) || port.size() > 5 || std::stoi(port) > 65535 || !StartWinsock()) return INVALID_SOCKET;
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<u_short>(std::stoi(port)))};
  address.sin_addr.s_addr = inet_addr(host.c_str());
  if (address.sin_addr.s_addr == INADDR_NONE) address.sin_addr.s_addr = NameLookup().AddressOf(host, deadline);
  if (address.sin_addr.s_addr == INADDR_NONE) return INVALID_SOCKET;

  const SOCKET socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (socket == INVALID_SOCKET) return INVALID_SOCKET;
  SetHandleInformation(reinterpret_cast<HANDLE>(socket), HANDLE_FLAG_INHERIT, 0);
  u_long on = 1;
  setsockopt(socket, SOL_SOCKET, SO_KEEPALIVE, reinterpret_cast<const char*>(&on), sizeof on);
  const bool started = ioctlsocket(socket, FIONBIO, &on) == 0 &&
                       (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                        WSAGetLastError() == WSAEWOULDBLOCK);
  std::optional<bool> outcome;
  if (started) DispatchMessagesUntil([&] { return (outcome = ConnectOutcome(socket)).has_value(); }, deadline);
  if (outcome == true) return socket;
  closesocket(socket);
  return INVALID_SOCKET;
}

}  // namespace

TcpClient::TcpClient(Events events) : events_(std::move(events)), socket_(INVALID_SOCKET) {}

TcpClient::~TcpClient() { Close(); }

bool TcpClient::Connect(const std::string& host, const std::string& port, DWORD patience) {
  if (connecting_) return false;  // the host has called again from a message dispatched below
  if (IsAlive()) return true;
  Close();
  connecting_ = true;
  try {
    socket_ = OpenConnection(host, port, GetTickCount() + patience);
  } catch (const std::exception&) {
    // The client stays closed.
  }
  connecting_ = false;
  if (socket_ == INVALID_SOCKET) return false;
  SendNotifyMessageW(Handle(), kConnectedMessage, 0, 0);
  WSAAsyncSelect(socket_, Handle(), kReadableMessage, FD_READ | FD_CLOSE);
  return true;
}

// Asks the socket itself, because a host that runs no message loop never lets the closing be noticed.
bool TcpClient::IsAlive() const {
  if (socket_ == INVALID_SOCKET) return false;
  char byte = 0;
  const int waiting = recv(socket_, &byte, 1, MSG_PEEK);
  return waiting > 0 || (waiting < 0 && WSAGetLastError() == WSAEWOULDBLOCK);
}

void TcpClient::Send(std::string_view bytes) {
  if (send(socket_, bytes.data(), bytes.size(), 0) != static_cast<int>(bytes.size())) Close();
}

std::optional<LRESULT> TcpClient::OnMessage(UINT message, WPARAM, LPARAM) {
  switch (message) {
    case kConnectedMessage:
      events_.connected();
      return 0;
    case kReadableMessage:
      SetTimer(Handle(), kReceiveTimer, kPauseBetweenChunks, nullptr);
      return 0;
    case WM_TIMER:
      KillTimer(Handle(), kReceiveTimer);
      ReceiveChunk();
      return 0;
    default:
      return std::nullopt;
  }
}

void TcpClient::ReceiveChunk() {
  if (socket_ == INVALID_SOCKET) return;
  char chunk[kChunkSize];
  const int received = recv(socket_, chunk, sizeof chunk, 0);
  if (received > 0) {
    events_.received({chunk, static_cast<size_t>(received)});
    SetTimer(Handle(), kReceiveTimer, kPauseBetweenChunks, nullptr);
  } else if (received == 0 || WSAGetLastError() != WSAEWOULDBLOCK) {
    Close();
  }
}

void TcpClient::Close() {
  if (const SOCKET socket = socket_.exchange(INVALID_SOCKET); socket != INVALID_SOCKET) closesocket(socket);
}

}  // namespace tavu
