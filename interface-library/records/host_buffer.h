// How text passes between the host and the library.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace tavu {

// A text input. A null pointer is the empty text.
inline std::string_view Text(const char* input) { return input ? input : ""; }

// A text output: 256 bytes of the host's that receive a length byte and the text, with no terminating zero.
// Without host memory, for an output that the host skips or that the library wants for itself, it only remembers.
class HostBuffer {
 public:
  static constexpr size_t kCapacity = 255;

  HostBuffer(char* memory = nullptr) noexcept : memory_(memory) {}

  // Hosts rely on the cut being at byte 255, even inside a character.
  void Set(std::string_view text) {
    written_ = text.substr(0, kCapacity);
    if (!memory_) return;
    memory_[0] = static_cast<char>(written_->size());
    std::ranges::copy(*written_, memory_ + 1);
  }

  // What was set; until then, what the host left there.
  std::string Get() const {
    if (written_ || !memory_) return written_.value_or("");
    return {memory_ + 1, static_cast<unsigned char>(memory_[0])};
  }

 private:
  char* memory_;
  std::optional<std::string> written_;
};

// The two outputs with which most exports end.
struct StatusPair {
  HostBuffer po_fhz;  // "1" for success, "-1" for most failures
  HostBuffer po_msg;

  void Set(std::string_view status, std::string_view message) {
    po_msg.Set(message);
    po_fhz.Set(status);
  }
};

}  // namespace tavu
