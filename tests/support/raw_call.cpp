#include "support/raw_call.h"

#include <doctest.h>

extern "C" int CallOnOddStack(FARPROC function, const std::uintptr_t* arguments, size_t count, int* stackDrift);
asm(R"(
  .text
_CallOnOddStack:
  push %ebp
  mov %esp, %ebp
  push %ebx
  and $-16, %esp
  sub $4, %esp
  mov %esp, %ebx
  mov 12(%ebp), %edx
  mov 16(%ebp), %ecx
1:
  jecxz 2f
  pushl -4(%edx,%ecx,4)
  dec %ecx
  jmp 1b
2:
  call *8(%ebp)
  sub %esp, %ebx
  mov 20(%ebp), %ecx
  mov %ebx, (%ecx)
  mov -4(%ebp), %ebx
  leave
  ret
)");

void WithHostFpu(const std::function<void()>& work) {
  const std::uint16_t unmasked = 0x1C72;  // invalid, zero-divide and overflow trap; single precision; chopping
  std::uint16_t own = 0;
  std::uint16_t after = 0;
  asm volatile("fnstcw %0; fnclex; fldcw %1" : "=m"(own) : "m"(unmasked) : "memory");
  work();
  asm volatile("fnstcw %0; fwait; fldcw %1" : "=m"(after) : "m"(own) : "memory");
  CHECK(after == unmasked);
}

int RawCall(FARPROC function, const std::vector<std::uintptr_t>& arguments) {
  REQUIRE(static_cast<bool>(function));
  int result = 0;
  int stackDrift = 0;
  WithHostFpu([&] { result = CallOnOddStack(function, arguments.data(), arguments.size(), &stackDrift); });
  CHECK(stackDrift == 0);
  return result;
}
