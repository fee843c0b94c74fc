// The library starts when the host loads it; there is no export that hosts would have to call first.
#include <utility>

#include "center/intf_center.h"
#include "platform/boundary.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
  using namespace tavu;
  if (reason == DLL_PROCESS_ATTACH) {
    return AtBoundary(FALSE, [] {
      dmIntfCenter = new TdmIntfCenter;
      dmIntfCenter->Start();  // whose boxes let the host run, and call exports
      return TRUE;
    });
  }
  // When the process is ending, what the teardown would call may be gone already, and Windows cleans up anyway.
  const bool processIsEnding = reserved != nullptr;
  if (reason == DLL_PROCESS_DETACH && !processIsEnding) {
    const FloatingPointScope floatingPoint;
    delete std::exchange(dmIntfCenter, nullptr);
  }
  return TRUE;
}
