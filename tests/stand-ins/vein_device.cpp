#include "stand-ins/vein_device.h"

#include <cstring>

#define EXPORTED extern "C" __declspec(dllexport)

namespace {

VeinDevice device;

void Enter(const std::string& step, const std::string& detail = "") {
  device.calls += step + detail + ";";
  if (step == device.faultsIn) device.mishap();
}

}  // namespace

EXPORTED VeinDevice* StandInVeinDevice() { return &device; }

EXPORTED int __stdcall FVC_InitDevice() {
  Enter("init");
  return device.initResult;
}

EXPORTED int __stdcall FVC_CaptureForServerAfterCEB(const char* challengeId, char* veinTemplate) {
  Enter("capture", std::string(" ") + challengeId);
  std::memcpy(veinTemplate, device.veinTemplate.c_str(), device.veinTemplate.size() + 1);
  return device.captureResult;
}

EXPORTED int __stdcall FVC_Terminate() {
  Enter("terminate");
  return 0;
}
