// The loopback TCP server on which the stand-in servers are built.
#pragma once

#include <atomic>
#include <memory>

#include "support/basics.h"

class Connection {
 public:
  Connection(SOCKET socket, const std::atomic<bool>& stopping) : socket_(socket), stopping_(stopping) {}

  // Waits for bytes. Empty once the peer has closed or the listener is stopping.
  std::string Receive() const;

  // Nothing when no bytes come in that time.
  std::optional<std::string> ReceiveWithin(int milliseconds) const;

  bool Send(std::string_view bytes) const;

 private:
  SOCKET socket_;
  const std::atomic<bool>& stopping_;
};

// Serves one connection at a time on a thread of its own, and closes each when `serve` returns.
class Listener {
 public:
  explicit Listener(std::function<void(const Connection&)> serve);
  ~Listener();

  const std::string& Port() const { return port_; }

 private:
  SOCKET socket_;
  std::string port_;
  std::atomic<bool> stopping_ = false;
  std::unique_ptr<Thread> thread_;
};

// A loopback port that is taken, so that no other test gets it, but serves nobody.
class DeadPort {
 public:
  enum Kind { kRefusing, kUnanswering };
  explicit DeadPort(Kind kind = kRefusing);
  ~DeadPort();

  const std::string& Port() const { return port_; }

 private:
  std::vector<SOCKET> sockets_;
  std::string port_;
};
