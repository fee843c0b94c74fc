// The memory through which texts pass to and from the card-reader driver.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace tavu {

class DriverBuffer {
 public:
  // With the terminating zero.
  static constexpr size_t kSize = 1024;

  char* Bytes() { return bytes_.data(); }

  void Clear() { bytes_.fill('\0'); }

  // False, and the buffer empty, when the text does not fit.
  bool Set(std::string_view text) {
    Clear();
    if (text.size() >= kSize) return false;
    std::ranges::copy(text, bytes_.begin());
    return true;
  }

  // Cut at kSize when it does not end by then.
  std::string Text() const { return {bytes_.data(), strnlen(bytes_.data(), kSize)}; }

  bool IsTerminated() const { return strnlen(bytes_.data(), kSize) < kSize; }

 private:
  // The driver is not told the size. One that writes too much hits this margin rather than the host's heap.
  std::array<char, 8 * kSize> bytes_{};
};

}  // namespace tavu
