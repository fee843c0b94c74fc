#include "stand-ins/archive_scanner.h"

namespace {

constexpr wchar_t kClassId[] = L"{6B1C7E52-3D0A-4F7B-9C11-5A2E8D40F6A3}";
constexpr DISPID kStartScan = 7;

class Starter final : public IDispatch {
 public:
  explicit Starter(ArchiveScanner& scanner) : scanner_(scanner) {
    ++scanner_.objectsMade;
    ++scanner_.objectsAlive;
  }

  STDMETHODIMP QueryInterface(REFIID id, void** object) override {
    *object = id == IID_IUnknown || id == IID_IDispatch ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    if (--references_ > 0) return references_;
    --scanner_.objectsAlive;
    scanner_.Enter(__func__);
    delete this;
    return 0;
  }
  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    scanner_.Enter(__func__);
    ids[0] = kStartScan;
    return names[0] == std::wstring(L"StartScan") ? S_OK : DISP_E_UNKNOWNNAME;
  }

  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* call, VARIANT*, EXCEPINFO*, UINT*) override {
    scanner_.Enter(__func__);
    if (id != kStartScan || call->cArgs != 8) return DISP_E_BADPARAMCOUNT;
    if (call->rgvarg[7].vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
    std::string scan = Bytes(call->rgvarg[7].bstrVal);
    for (int i = 6; i >= 0; --i) {
      if (call->rgvarg[i].vt != (VT_BSTR | VT_BYREF)) return DISP_E_TYPEMISMATCH;
      scan += "|" + Bytes(*call->rgvarg[i].pbstrVal);
    }
    scanner_.scans.push_back(scan);
    if (!scanner_.newAddress.empty()) SysReAllocString(call->rgvarg[0].pbstrVal, scanner_.newAddress.c_str());
    return scanner_.result;
  }

 private:
  ArchiveScanner& scanner_;
  ULONG references_ = 0;
};

}  // namespace

ArchiveScanner::ArchiveScanner() {
  CoInitialize(nullptr);
  RegSetValueW(HKEY_CLASSES_ROOT, L"Nikoyo.Documan.DpStart.DpStarter\\CLSID", REG_SZ, kClassId, 0);
  CLSID classId;
  CLSIDFromString(kClassId, &classId);
  CoRegisterClassObject(classId, this, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration_);
}

ArchiveScanner::~ArchiveScanner() {
  CoRevokeClassObject(registration_);
  CoUninitialize();
}

STDMETHODIMP ArchiveScanner::QueryInterface(REFIID id, void** object) {
  *object = id == IID_IUnknown || id == IID_IClassFactory ? static_cast<IClassFactory*>(this) : nullptr;
  return *object ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP ArchiveScanner::CreateInstance(IUnknown*, REFIID id, void** object) {
  Enter(__func__);
  return (new Starter(*this))->QueryInterface(id, object);
}
