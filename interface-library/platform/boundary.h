// The border between the host's code and ours: exports, window procedures and the entry point.
#pragma once

#include <cstdint>

namespace tavu {

// Masks floating-point exceptions, which Windows' own libraries and the drivers expect, and afterwards gives the
// host its settings back, whatever those did to them.
class FloatingPointScope {
 public:
  FloatingPointScope() noexcept {
    asm volatile("fnstcw %0; stmxcsr %1" : "=m"(hostX87_), "=m"(hostSse_));
    Load(kMaskedX87, kMaskedSse);
  }
  ~FloatingPointScope() { Load(hostX87_, hostSse_); }
  FloatingPointScope(const FloatingPointScope&) = delete;
  FloatingPointScope& operator=(const FloatingPointScope&) = delete;

 private:
  static constexpr std::uint16_t kMaskedX87 = 0x037F;
  static constexpr std::uint32_t kMaskedSse = 0x1F80;

  // Pending exceptions are cleared first, or unmasking would raise them in the host.
  static void Load(std::uint16_t x87, std::uint32_t sse) noexcept {
    asm volatile("fnclex; fldcw %0; ldmxcsr %1" : : "m"(x87), "m"(sse) : "memory");
  }

  std::uint16_t hostX87_ = 0;
  std::uint32_t hostSse_ = 0;
};

// Runs `work` on behalf of the host. Nothing thrown gets past; the result is then `fallback`.
template <typename Result, typename Work>
Result AtBoundary(Result fallback, Work&& work) noexcept {
  const FloatingPointScope floatingPoint;
  try {
    return work();
  } catch (...) {
    return fallback;
  }
}

// Runs a step whose failure must not change the outcome of the host's call.
template <typename Step>
void BestEffort(Step&& step) noexcept {
  try {
    step();
  } catch (...) {
    // The outcome stands.
  }
}

}  // namespace tavu
