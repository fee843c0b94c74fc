// The archive scanner: a real automation class, registered with COM for as long as this object lives.
#pragma once

#include "support/basics.h"

#include <ole2.h>

class ArchiveScanner : private IClassFactory {
 public:
  ArchiveScanner();
  virtual ~ArchiveScanner();

  Texts scans;              // the eight arguments of each StartScan, joined by "|"
  std::wstring newAddress;  // unless empty, left in the eighth argument
  HRESULT result = S_OK;
  int objectsMade = 0;
  int objectsAlive = 0;
  std::string faultsIn;  // the name of a COM method
  void (*mishap)() = nullptr;

  void Enter(const std::string& method) const {
    if (method == faultsIn) mishap();
  }

 private:
  STDMETHODIMP QueryInterface(REFIID id, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP CreateInstance(IUnknown*, REFIID id, void** object) override;
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

  DWORD registration_ = 0;
};
