// One request to the module and its reply.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace hesmo {

using Bytes = std::span<const std::uint8_t>;

class Exchange {
 public:
  explicit Exchange(int socket) : socket_(socket) {}

  // Sends the request and waits for a reply of at least `replyLength` bytes, its status byte included.
  // 0, minus the module's error code, or a failure of the transport, after which the socket is closed.
  int HsmTransact(Bytes request, size_t replyLength);

  // Reads on until the reply has `length` bytes. 0 or HESMO_RECEIVE_FAILED.
  int ReceiveReply(size_t length);

  // Throws away the rest of a reply of `length` bytes, so that it cannot pass for the next one. If the rest does not
  // come, the connection is ended and no further request can be sent.
  void DiscardReply(size_t length);

  // Only what this exchange has received.
  Bytes Reply() const { return {ReplyBuffer.data(), received_}; }

 private:
  bool DiscardQueued() const;
  size_t DiscardSome() const;
  int SendRequest(Bytes request) const;
  size_t ReceiveMore();

  static inline std::array<std::uint8_t, 4096> ReplyBuffer;

  int socket_;
  size_t received_ = 0;
  std::uint32_t sentAt_ = 0;
};

}  // namespace hesmo
