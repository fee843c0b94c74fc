// What the stand-in for ZniFingerVeinlib.dll does, and what it has been asked.
#pragma once

#include <string>

struct VeinDevice {
  int initResult = 0;
  int captureResult = 0;
  std::string veinTemplate = "VEIN";  // written with its terminating zero
  std::string calls;
  std::string faultsIn;  // "init", "capture" or "terminate"
  void (*mishap)() = nullptr;
};

extern "C" VeinDevice* StandInVeinDevice();
