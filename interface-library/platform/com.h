// Owners for COM's apartment, interface pointers and strings.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/win32.h"

#include <ole2.h>

namespace tavu {

// Has COM initialised on the calling thread while it lives. It undoes only an initialisation of its own, so the host's
// apartment is left as it was found.
class ComScope {
 public:
  explicit ComScope(COINIT model = COINIT_APARTMENTTHREADED) : result_(CoInitializeEx(nullptr, model)) {}
  ~ComScope() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

  // If the thread had no apartment before this scope, it keeps this one.
  void KeepNewApartment() {
    if (result_ == S_OK) result_ = E_ABORT;
  }

 private:
  HRESULT result_;
};

struct ComReleaser {
  void operator()(IUnknown* object) const { object->Release(); }
};

template <typename Interface>
using ComPtr = std::unique_ptr<Interface, ComReleaser>;

using Bstr = Owned<BSTR, &SysFreeString>;

Bstr MakeBstr(std::wstring_view text);

inline std::wstring_view ViewOf(BSTR text) { return {text, SysStringLen(text)}; }

// Hands an owner to a COM call as its output argument: `node->get_firstChild(Into(child))`.
template <typename Owner>
class Into {
 public:
  explicit Into(Owner& owner) : owner_(owner) {}
  ~Into() { owner_.reset(received_); }
  Into(const Into&) = delete;
  Into& operator=(const Into&) = delete;
  operator typename Owner::pointer *() { return &received_; }
  operator void**() { return reinterpret_cast<void**>(&received_); }

 private:
  Owner& owner_;
  typename Owner::pointer received_ = nullptr;
};

// Throws Failure unless `result` is a success.
void CheckCom(HRESULT result);

// An object of another maker's. A fault in its code throws, except at its release, when its work is done.
struct AutomationReleaser {
  void operator()(IDispatch* object) const;
};
using AutomationObject = std::unique_ptr<IDispatch, AutomationReleaser>;

AutomationObject CreateAutomationObject(const wchar_t* programmaticId);

// Calls a method late bound. `byValue` is its first argument; the others go by reference and come back as the object
// left them.
void CallAutomationMethod(IDispatch& object, const wchar_t* method, std::string_view byValue,
                          std::span<std::string> byReference);

}  // namespace tavu
