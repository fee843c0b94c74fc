// A counter runs for months without restarting its program.
#include "stand-ins/message_center.h"
#include "support/bare_post.h"
#include "support/host.h"

TEST_SUITE_BEGIN("slow");

namespace {

// Wine does not count handles, but tells a valid one from a closed one.
int OpenHandles() {
  int count = 0;
  DWORD flags = 0;
  // Windows handle values are multiples of four, so this probes 4095 candidates. A handle of 16384
  // or more would not be counted.
  for (std::uintptr_t handle = 4; handle < 16384; handle += 4)
    count += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) != 0;
  return count;
}

// TlsAlloc gives the lowest free slot.
DWORD FirstFreeThreadSlot() {
  // The slot is released at once so that measuring does not use one up. A slot leaked by the
  // library would push the next reading higher.
  const DWORD slot = TlsAlloc();
  TlsFree(slot);
  return slot;
}

}  // namespace

TEST_CASE_FIXTURE(Host, "loading, calling and unloading 50 times leaves nothing behind") {
  MessageCenter center;
  folder.Append("server.ini", "[SOCKET]\nHOST=127.0.0.1\nPORT=" + center.Port());
  server.On("zydj", Fault("坏了"));
  const auto cycle = [&] {
    LogIn();
    CHECK(Call("ReadCardInfo").result == 1);
    CHECK(Call("zydj").result == 2);
    // The module handle has to be fetched before unloading, as it is needed afterwards to ask
    // whether the window class is still registered under it.
    const HMODULE library = Library();
    Unload();
    WNDCLASSW windowClass;
    CHECK_FALSE(GetClassInfoW(library, L"TavuWindow", &windowClass));
    CHECK(PumpUntil([&] { return !center.isConnected; }));
  };
  // Pumps messages first so that work still under way at the end of a cycle is not taken for a
  // leak.
  const auto inventory = [] {
    Pump(300);
    return Texts{std::to_string(ThreadWindows().size()) + " windows", std::to_string(OpenHandles()) + " handles",
                 "thread slot " + std::to_string(FirstFreeThreadSlot())};
  };
  // This first cycle runs without the driver being held, to show that the library lets go of it.
  // The second, with the driver kept loaded, settles one-time costs before the inventory is taken.
  cycle();
  CHECK_FALSE(GetModuleHandleW(L"RUSICRW.dll"));
  folder.KeepDriverLoaded();
  cycle();
  const Texts before = inventory();
  for (int i = 0; i < 50; ++i) cycle();
  CHECK(inventory() == before);
  CHECK_FALSE(GetModuleHandleW(L"tavu.dll"));
}

TEST_CASE_FIXTURE(Host, "a load and unload of either library keeps under 1 KB, and no handle") {
  constexpr int kLoads = 50;
  folder.KeepDriverLoaded();
  const auto tavu = [&] {
    CHECK(Call("tavu_call").result == -1);  // for want of a request file, so that something is thrown
    Unload();
  };
  const auto hesmo = [] { CHECK(FreeLibrary(LoadLibraryW((DistFolder() + L"\\hesmo.dll").c_str()))); };
  for (const std::function<void()>& cycle : {std::function<void()>(tavu), std::function<void()>(hesmo)}) {
    // Five rounds first, so that memory allocated once and then kept is not charged to the loads
    // that are measured.
    for (int i = 0; i < 5; ++i) cycle();
    const int handles = OpenHandles();
    const int heap = HeapInUse();
    for (int i = 0; i < kLoads; ++i) cycle();
    // The cast makes a shrinking heap a negative number instead of a huge one. Whole division lets
    // 51,199 bytes over 50 loads pass as 1023, and 51,200 fail.
    CHECK((static_cast<int>(HeapInUse()) - heap) / kLoads < 1024);
    CHECK(OpenHandles() == handles);
  }
}

TEST_CASE_FIXTURE(LoggedInHost, "over thousands of calls the heap grows no more than under bare WinInet") {
  constexpr int kCalls = 2000;
  Call("hqgrjbzl");
  // The bare request posts the same body that the library sent, so the two growth figures can be
  // compared.
  const std::string request = server.TakeOne().body;
  const auto growth = [&](const std::function<void()>& call) {
    const auto heapAfter = [&](int calls) {
      // Take() empties the server's record after each call. Otherwise the stored requests would
      // themselves make the heap grow.
      for (int i = 0; i < calls; ++i, server.Take()) call();
      return static_cast<int>(HeapInUse());
    };
    // The first 50 calls fill caches and pools, and only growth beyond them is counted.
    const int warm = heapAfter(50);
    return heapAfter(kCalls) - warm;
  };
  const int bare = growth([&] { BarePost(server.Port(), request); });
  const int library = growth([&] { Call("hqgrjbzl"); });
  CHECK(library <= bare + 4 * kCalls);  // less than any one allocation a call
}

TEST_SUITE_END();
