#include "platform/com.h"

#include <vector>

#include "platform/foreign_call.h"
#include "platform/text.h"

namespace tavu {
namespace {

constexpr char kComponent[] = "COM组件";

}  // namespace

Bstr MakeBstr(std::wstring_view text) {
  Bstr copy(SysAllocStringLen(text.data(), text.size()));
  if (!copy) throw std::bad_alloc();
  return copy;
}

void CheckCom(HRESULT result) {
  if (FAILED(result)) throw Failure("COM组件调用失败：" + ErrorText(result));
}

void AutomationReleaser::operator()(IDispatch* object) const {
  RunGuarded([&] { object->Release(); });
}

AutomationObject CreateAutomationObject(const wchar_t* programmaticId) {
  CLSID classId;
  CheckCom(CLSIDFromProgID(programmaticId, &classId));
  void* object = nullptr;
  CheckCom(CallForeign(kComponent, [&] {
    return CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch, &object);
  }));
  return AutomationObject(static_cast<IDispatch*>(object));
}

void CallAutomationMethod(IDispatch& object, const wchar_t* method, std::string_view byValue,
                          std::span<std::string> byReference) {
  const Bstr name = MakeBstr(method);
  LPOLESTR names[] = {name.get()};
  DISPID methodId = DISPID_UNKNOWN;
  CheckCom(CallForeign(kComponent,
                       [&] { return object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &methodId); }));

  const size_t count = byReference.size();
  const Bstr first = MakeBstr(Widen(byValue));
  std::vector<Bstr> owners;
  for (const std::string& text : byReference) owners.push_back(MakeBstr(Widen(text)));

  // Automation lists arguments last to first. The object may free and replace a string that it gets by reference,
  // so those have no owner during the call. After a fault they get none again: they may have been freed.
  std::vector<BSTR> lent(count);
  std::vector<VARIANTARG> arguments(count + 1);
  for (size_t i = 0; i < count; ++i) {
    lent[i] = owners[i].release();
    arguments[count - 1 - i].vt = VT_BSTR | VT_BYREF;
    arguments[count - 1 - i].pbstrVal = &lent[i];
  }
  arguments[count].vt = VT_BSTR;
  arguments[count].bstrVal = first.get();
  DISPPARAMS call{arguments.data(), nullptr, arguments.size(), 0};
  const HRESULT result = CallForeign(kComponent, [&] {
    return object.Invoke(methodId, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &call, nullptr, nullptr, nullptr);
  });
  for (size_t i = 0; i < count; ++i) owners[i].reset(lent[i]);

  CheckCom(result);
  for (size_t i = 0; i < count; ++i) byReference[i] = Narrow(ViewOf(owners[i].get()));
}

}  // namespace tavu
