// What goes wrong inside other people's code, and how such code looks after itself.
#pragma once

#include "support/basics.h"

inline void ReadBadAddress() { asm volatile("mov 16, %%eax" : : : "eax"); }

// As a throw does under Microsoft's compiler.
inline void ThrowForeignException() { RaiseException(0xE06D7363, EXCEPTION_NONCONTINUABLE, 0, nullptr); }

inline constexpr void (*kMishaps[])() = {ReadBadAddress, ThrowForeignException};

// A handler on the thread's chain, such as other compilers make for a try block. It has to live on the stack.
class HandlerFrame {
 public:
  // The one exception that it handles, by carrying on after it.
  static constexpr DWORD kOwnException = 0xE0000001;

  static inline int unwound = 0;  // how many frames have been told to clean up

  HandlerFrame() { __writefsdword(0, reinterpret_cast<DWORD>(this)); }
  ~HandlerFrame() { __writefsdword(0, previous_); }
  HandlerFrame(const HandlerFrame&) = delete;

  bool IsInnermost() const { return __readfsdword(0) == reinterpret_cast<DWORD>(this); }
  int ExceptionsSeen() const { return seen_; }

 private:
  static EXCEPTION_DISPOSITION Handle(EXCEPTION_RECORD* exception, HandlerFrame* frame) {
    ++(exception->ExceptionFlags & EXCEPTION_UNWINDING ? unwound : frame->seen_);
    return exception->ExceptionCode == kOwnException ? ExceptionContinueExecution : ExceptionContinueSearch;
  }

  DWORD previous_ = __readfsdword(0);
  decltype(&Handle) handler_ = Handle;
  int seen_ = 0;
};
