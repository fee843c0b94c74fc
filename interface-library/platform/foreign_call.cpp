#include "platform/foreign_call.h"

#include "platform/text.h"

// What other compilers make of __try and __except: one more record on the thread's chain of handlers, for the length
// of the call. The record lies on the stack and leads on to the earlier ones, as SEHOP demands. The handler lies in
// this image, which has no SafeSEH table that it would have to be in.
extern "C" bool CallUnderHandler(void (*call)(void*) noexcept, void* context, DWORD* code) noexcept;
asm(R"(
  .text
  .globl _CallUnderHandler
_CallUnderHandler:
  push %ebp
  mov %esp, %ebp
  push %ebx
  push %esi
  push %edi
  push $.Lhandler           # the record, at -20(%ebp)
  push %fs:0
  mov %esp, %fs:0
  push 12(%ebp)
  call *8(%ebp)
  mov $1, %eax
.Lleave:
  lea -20(%ebp), %esp
  pop %fs:0
  pop %ecx
  pop %edi
  pop %esi
  pop %ebx
  pop %ebp
  ret

.Lhandler:                  # (exception, record, ...)
  mov 4(%esp), %eax
  testl $6, 4(%eax)         # EXCEPTION_UNWINDING or EXCEPTION_EXIT_UNWIND: someone else's unwind passes through
  jz .Lcatch
  mov $1, %eax              # ExceptionContinueSearch
  ret
.Lcatch:
  mov 8(%esp), %ecx
  push %ecx                 # on the stack, because RtlUnwind may lose any register
  push (%eax)
  push $0
  push %eax
  push $.Lunwound
  push %ecx
  call _RtlUnwind@16        # lets the callee's handlers clean up, and takes them off the chain
.Lunwound:
  pop %eax
  pop %ebp
  add $20, %ebp
  mov 16(%ebp), %ecx
  mov %eax, (%ecx)
  cld                       # the callee may have been in the middle of anything
  fninit
  xor %eax, %eax
  jmp .Lleave
)");

namespace tavu {

std::optional<DWORD> RunGuarded(void (*call)(void*) noexcept, void* context) noexcept {
  DWORD code = 0;
  return CallUnderHandler(call, context, &code) ? std::nullopt : std::optional(code);
}

void ThrowForeignFault(std::string_view culprit, DWORD code) {
  std::string hex;
  for (const int shift : {24, 16, 8, 0}) hex += HexOfByte(static_cast<unsigned char>(code >> shift), 2);
  throw Failure(std::string(culprit) + "发生异常（异常代码 0x" + hex + "）");
}

}  // namespace tavu
