// Calling an export the way the least forgiving host does.
#pragma once

#include <cstdint>

#include "support/basics.h"

// Runs `work` with floating-point exceptions unmasked, and fails the test if the control word comes back changed.
void WithHostFpu(const std::function<void()>& work);

// Calls a __stdcall function under WithHostFpu, on a stack aligned to 4 bytes only, and fails the test unless the
// function removes exactly its arguments.
int RawCall(FARPROC function, const std::vector<std::uintptr_t>& arguments);

template <typename Pointee>
std::uintptr_t Argument(Pointee* pointer) {
  return reinterpret_cast<std::uintptr_t>(pointer);
}

// An output buffer that shows how far it has been written.
class Output {
 public:
  static constexpr char kFiller = '\xCC';

  char* Memory() { return bytes_.data(); }

  // Everything up to the last byte that is not the filler.
  std::string Written() const { return bytes_.substr(0, bytes_.find_last_not_of(kFiller) + 1); }

 private:
  std::string bytes_ = std::string(2048, kFiller);
};
