// The center message server.
#pragma once

#include <deque>

#include "stand-ins/listener.h"

class MessageCenter {
 public:
  const std::string& Port() const { return listener_.Port(); }

  // Sends bytes on the open connection.
  void Send(const std::string& bytes) { outbox_->push_back(bytes); }

  // Everything that clients have sent.
  std::string Received() { return received_.Copy(); }

  std::atomic<int> connections = 0;
  std::atomic<bool> isConnected = false;
  std::atomic<bool> hangUp = false;  // closes the open connection
  std::atomic<bool> flood = false;   // sends without pause

 private:
  void Serve(const Connection& connection) {
    ++connections;
    isConnected = true;
    while (!hangUp.exchange(false)) {
      const std::optional<std::string> bytes = connection.ReceiveWithin(flood ? 0 : 5);
      if (bytes == "") break;
      if (bytes) received_->append(*bytes);
      for (; !outbox_->empty(); outbox_->pop_front()) connection.Send(outbox_->front());
      if (flood && !connection.Send(Repeated("flood ", 1000))) break;
    }
    isConnected = false;
  }

  Shared<std::deque<std::string>> outbox_;
  Shared<std::string> received_;
  Listener listener_{[this](const Connection& connection) { Serve(connection); }};
};
