// The link (--wrap in CMakeLists.txt) routes the runtime's calls of three imports through here, to note what it takes.
#include "exports/runtime_handles.h"

#include <atomic>

#include "platform/win32.h"

extern decltype(&CreateSemaphoreW) realCreateSemaphore asm("___real__imp__CreateSemaphoreW@16");
extern decltype(&TlsAlloc) realTlsAlloc asm("___real__imp__TlsAlloc@0");
extern decltype(&TlsFree) realTlsFree asm("___real__imp__TlsFree@4");

namespace {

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

decltype(&CreateSemaphoreW) wrappedCreateSemaphore asm("___wrap__imp__CreateSemaphoreW@16") = NotingCreateSemaphore;
decltype(&TlsAlloc) wrappedTlsAlloc asm("___wrap__imp__TlsAlloc@0") = NotingTlsAlloc;
decltype(&TlsFree) wrappedTlsFree asm("___wrap__imp__TlsFree@4") = NotingTlsFree;

// The semaphores back the runtime's own locks, which touch them only when two threads meet. By now none do.
void tavu::ReleaseRuntimeHandles() noexcept {
  semaphores.ReleaseAll([](UINT_PTR semaphore) { CloseHandle(reinterpret_cast<HANDLE>(semaphore)); });
  slots.ReleaseAll([](UINT_PTR slot) { realTlsFree(slot - 1); });
}
