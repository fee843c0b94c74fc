// The hardware security module.
#pragma once

#include "stand-ins/listener.h"

class SecurityModule {
 public:
  const std::string& Port() const { return listener_.Port(); }

  // The answer to every request. Several pieces go out with `pause` between them; an empty one closes the connection.
  // Set it only while no command is under way.
  Texts reply = {std::string(17, 'A')};
  DWORD pause = 30;

  // The requests since the last call.
  Texts Take() {
    Texts taken;
    requests_->swap(taken);
    return taken;
  }

 private:
  void Serve(const Connection& connection) {
    for (std::string request; !(request = connection.Receive()).empty();) {
      requests_->push_back(request);
      bool isFirst = true;
      for (const std::string& piece : Texts(reply)) {
        if (!std::exchange(isFirst, false)) Sleep(pause);
        if (piece.empty() || !connection.Send(piece)) return;
      }
    }
  }

  Shared<Texts> requests_;
  Listener listener_{[this](const Connection& connection) { Serve(connection); }};
};
