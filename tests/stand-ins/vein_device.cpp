#include "stand-ins/vein_device.h"

#include <cstring>

#define EXPORTED extern "C" __declspec(dllexport)

namespace {
VeinDevice device;
}

EXPORTED VeinDevice* StandInVeinDevice() { return &device; }

EXPORTED int __stdcall FVC_InitDevice() {
  device.calls += "init;";
  return device.initResult;
}

EXPORTED int __stdcall FVC_CaptureForServerAfterCEB(const char* challengeId, char* veinTemplate) {
  device.calls += std::string("capture ") + challengeId + ";";
  std::memcpy(veinTemplate, device.veinTemplate.c_str(), device.veinTemplate.size() + 1);
  return device.captureResult;
}

EXPORTED int __stdcall FVC_Terminate() {
  device.calls += "terminate;";
  return 0;
}
