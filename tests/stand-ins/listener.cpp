#include "stand-ins/listener.h"

namespace {

SOCKET BindLoopback(sockaddr_in& address) {
  WSADATA winsock;
  WSAStartup(MAKEWORD(2, 2), &winsock);
  const SOCKET bound = socket(AF_INET, SOCK_STREAM, 0);
  address = {.sin_family = AF_INET};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int size = sizeof address;
  bind(bound, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(bound, reinterpret_cast<sockaddr*>(&address), &size);
  return bound;
}

bool IsReadable(SOCKET socket, int milliseconds) {
  fd_set sockets{1, {socket}};
  timeval wait{0, milliseconds * 1000};
  return select(0, &sockets, nullptr, nullptr, &wait) != 0;
}

}  // namespace

std::optional<std::string> Connection::ReceiveWithin(int milliseconds) const {
  if (stopping_) return "";
  if (!IsReadable(socket_, milliseconds)) return std::nullopt;
  char bytes[16384];
  return std::string(bytes, std::max(0, recv(socket_, bytes, sizeof bytes, 0)));
}

std::string Connection::Receive() const {
  for (;;) {
    if (const auto bytes = ReceiveWithin(50)) return *bytes;
  }
}

bool Connection::Send(std::string_view bytes) const { return send(socket_, bytes.data(), bytes.size(), 0) >= 0; }

Listener::Listener(std::function<void(const Connection&)> serve) {
  sockaddr_in address;
  socket_ = BindLoopback(address);
  port_ = std::to_string(ntohs(address.sin_port));
  listen(socket_, SOMAXCONN);
  thread_ = std::make_unique<Thread>([this, serve] {
    while (!stopping_) {
      if (!IsReadable(socket_, 50)) continue;
      const SOCKET client = accept(socket_, nullptr, nullptr);
      const BOOL on = TRUE;
      setsockopt(client, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
      serve(Connection(client, stopping_));
      closesocket(client);
    }
  });
}

Listener::~Listener() {
  stopping_ = true;
  thread_.reset();
  closesocket(socket_);
}

DeadPort::DeadPort(Kind kind) {
  sockaddr_in address;
  sockets_.push_back(BindLoopback(address));
  port_ = std::to_string(ntohs(address.sin_port));
  if (kind == kRefusing) return;
  // Once its backlog is full, a listener that never accepts leaves further attempts without an answer.
  listen(sockets_[0], 1);
  for (int i = 0; i < 4; ++i) {
    const SOCKET filler = sockets_.emplace_back(socket(AF_INET, SOCK_STREAM, 0));
    u_long nonBlocking = 1;
    ioctlsocket(filler, FIONBIO, &nonBlocking);
    connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
}

DeadPort::~DeadPort() {
  for (const SOCKET socket : sockets_) closesocket(socket);
}
