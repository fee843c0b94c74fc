// The start and the end of the statically linked C++ runtime, which was written to have its process to itself.
//
// The link (CMakeLists.txt) makes RuntimeEntry the library's entry point, and routes five imports through here.
// docs/architecture.md says what a new toolchain must be checked for.
#include <atomic>
#include <string_view>

#include "platform/win32.h"

extern decltype(&GetModuleHandleA) realGetModuleHandle asm("___real__imp__GetModuleHandleA@4");
extern decltype(&CreateSemaphoreW) realCreateSemaphore asm("___real__imp__CreateSemaphoreW@16");
extern decltype(&CloseHandle) realCloseHandle asm("___real__imp__CloseHandle@4");
extern decltype(&TlsAlloc) realTlsAlloc asm("___real__imp__TlsAlloc@0");
extern decltype(&TlsFree) realTlsFree asm("___real__imp__TlsFree@4");

// The runtime's own entry point, which runs constructors, DllMain and destructors.
extern "C" BOOL WINAPI DllMainCRTStartup(HINSTANCE library, DWORD reason, void* reserved);

namespace __gnu_cxx {
void __freeres() noexcept;  // frees the emergency pool for exceptions
}

namespace {

// If the start-up code finds a shared GCC runtime in the process, it registers our unwind tables there, where our own
// unwinder never looks.
HMODULE WINAPI HidingGetModuleHandle(const char* name) {
  return name && std::string_view(name).starts_with("libgcc_s") ? nullptr : realGetModuleHandle(name);
}

// What the runtime has taken and not given back.
// Usable before any constructor has run. Zero marks a free place.
class Ledger {
 public:
  void Note(UINT_PTR value) { Replace(0, value); }
  void Forget(UINT_PTR value) { Replace(value, 0); }

  template <typename Release>
  void ReleaseAll(Release release) {
    for (auto& place : places_) {
      if (const UINT_PTR value = place.exchange(0)) release(value);
    }
  }

 private:
  void Replace(UINT_PTR from, UINT_PTR to) {
    for (auto& place : places_) {
      if (UINT_PTR expected = from; place.compare_exchange_strong(expected, to)) return;
    }
  }

  std::atomic<UINT_PTR> places_[16]{};
};

constinit Ledger semaphores;
constinit Ledger slots;  // each plus one, because 0 is a slot

HANDLE WINAPI NotingCreateSemaphore(SECURITY_ATTRIBUTES* security, LONG initial, LONG maximum, const wchar_t* name) {
  const HANDLE semaphore = realCreateSemaphore(security, initial, maximum, name);
  semaphores.Note(reinterpret_cast<UINT_PTR>(semaphore));
  return semaphore;
}

// Once closed, the number may be another thread's.
BOOL WINAPI NotingCloseHandle(HANDLE handle) {
  semaphores.Forget(reinterpret_cast<UINT_PTR>(handle));
  return realCloseHandle(handle);
}

DWORD WINAPI NotingTlsAlloc() {
  const DWORD slot = realTlsAlloc();
  slots.Note(slot + 1);
  return slot;
}

BOOL WINAPI NotingTlsFree(DWORD slot) {
  slots.Forget(slot + 1);
  return realTlsFree(slot);
}

}  // namespace

decltype(&GetModuleHandleA) wrappedGetModuleHandle asm("___wrap__imp__GetModuleHandleA@4") = HidingGetModuleHandle;
decltype(&CreateSemaphoreW) wrappedCreateSemaphore asm("___wrap__imp__CreateSemaphoreW@16") = NotingCreateSemaphore;
decltype(&CloseHandle) wrappedCloseHandle asm("___wrap__imp__CloseHandle@4") = NotingCloseHandle;
decltype(&TlsAlloc) wrappedTlsAlloc asm("___wrap__imp__TlsAlloc@0") = NotingTlsAlloc;
decltype(&TlsFree) wrappedTlsFree asm("___wrap__imp__TlsFree@4") = NotingTlsFree;

// A host may load the library for each patient. So when the runtime has had its last word, what it has left is given
// back, unless the whole process is ending.
extern "C" BOOL WINAPI RuntimeEntry(HINSTANCE library, DWORD reason, void* reserved) {
  const BOOL result = DllMainCRTStartup(library, reason, reserved);
  if (reason == DLL_PROCESS_DETACH && !reserved) {
    __gnu_cxx::__freeres();
    semaphores.ReleaseAll([](UINT_PTR semaphore) { realCloseHandle(reinterpret_cast<HANDLE>(semaphore)); });
    slots.ReleaseAll([](UINT_PTR slot) { realTlsFree(slot - 1); });
  }
  return result;
}
