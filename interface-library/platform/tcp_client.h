// A TCP client that works through the message loop of the thread that created it, and never blocks.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace tavu {

class TcpClient : private Window {
 public:
  static constexpr size_t kChunkSize = 1024;

  // Both are called on the creating thread.
  struct Events {
    std::function<void()> connected;
    std::function<void(std::string_view chunk)> received;
  };

  explicit TcpClient(Events events);
  ~TcpClient() override;

  // Connects unless there is a live connection, dispatching the calling thread's messages for at most `patience`
  // milliseconds. False when the client stays closed.
  bool Connect(const std::string& host, const std::string& port, DWORD patience);

  // Closes the connection if the bytes cannot go out at once.
  void Send(std::string_view bytes);

 private:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool IsAlive() const;
  void ReceiveChunk();
  void Close();

  Events events_;
  std::atomic<UINT_PTR> socket_;  // the host may log in on one thread while another runs the message loop
  bool connecting_ = false;
};

}  // namespace tavu
