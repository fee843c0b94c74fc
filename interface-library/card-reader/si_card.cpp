/*
 * Works the card reader through a driver DLL that is loaded at run time. Init comes first: it has
 * the chosen driver's files copied into place, loads the library and looks up its entries. The
 * card functions then go through Call, which leaves a text in pOutInfo, from the driver or about a
 * missing entry. ValidateDefPasswordLimited needs no driver and reports through CardErrorCode and
 * CardErrorMsg instead.
 */
#include "card-reader/si_card.h"

#include "card-reader/driver_families.h"
#include "common/site.h"
#include "common/sys_routines.h"
#include "platform/files.h"
#include "platform/foreign_call.h"
#include "platform/text.h"

namespace tavu {
namespace {

std::string ReaderSetting(const wchar_t* section, const wchar_t* key, std::string_view fallback) {
  return ReadIniValue(TSysRoutines::GetAppPath() + L"\\rusi.ini", section, key, fallback);
}

}  // namespace

void TSiCard_Base::Init() {
  // This does more than return a name: it also copies the driver's files, so it has to run before
  // the library is loaded.
  const std::wstring path = GetCardDllName();
  // The family's other files lie beside the driver, not beside the host.
  FCardDllHandle.reset(LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
  const HMODULE driver = FCardDllHandle.get();
  if (!driver) throw Failure("加载动态库失败：" + Narrow(path));
  FReadCardBas = FindFunction<TiReadCardBas>(driver, "iReadCardBas");
  FReadCardBas_HSM_Step1 = FindFunction<TiReadCardBas_HSM_Step1>(driver, "iReadCardBas_HSM_Step1");
  FReadCardBas_HSM_Step2 = FindFunction<TiReadCardBas_HSM_Step2>(driver, "iReadCardBas_HSM_Step2");
  FVerifyPIN = FindFunction<TiVerifyPIN>(driver, "iVerifyPIN");
  FChangePIN = FindFunction<TiChangePIN>(driver, "iChangePIN");
  FRun = FindFunction<TRun>(driver, "Run");
}

std::wstring TSiCard_Base::GetCardDllName() {
  ReadKeyboardSetting();
  moveDLLs(ReaderSetting(L"DLL", L"DLL", ""));
  // The file name is fixed. The DLL setting decides only which files are copied over the folder
  // beforehand.
  return TSysRoutines::GetAppPath() + L"\\RUSICRW.dll";
}

void TSiCard_Base::ReadKeyboardSetting() { KEYBORDTYPE = ReaderSetting(L"KEYBORD", L"PASS", "0"); }

template <typename Entry, typename... Arguments>
int TSiCard_Base::Call(Entry entry, const char* name, int resultWhenMissing, Arguments... arguments) {
  // The driver's output buffer is always the last argument, after those of the caller.
  if (entry) return CallForeign("读卡器驱动程序", [&] { return entry(arguments..., pOutInfo.Bytes()); });
  pOutInfo.Set(std::string("无法加载") + name + "函数，无法运行对应函数调用");
  return resultWhenMissing;
}

int TSiCard_Base::iReadCardBas(int iType) { return Call(FReadCardBas, "iReadCardBas", kMissingEntry, iType); }

int TSiCard_Base::iReadCardBas_HSM_Step1(int iType) {
  return Call(FReadCardBas_HSM_Step1, "iReadCardBas_HSM_Step1", kMissingEntry, iType);
}

int TSiCard_Base::iReadCardBas_HSM_Step2(DriverBuffer& pKey) {
  return Call(FReadCardBas_HSM_Step2, "FReadCardBas_HSM_Step2", kMissingEntry, pKey.Bytes());
}

int TSiCard_Base::iVerifyPIN(int iType) { return Call(FVerifyPIN, "FVerifyPIN", kMissingEntry, iType); }

int TSiCard_Base::iChangePIN(int iType) { return Call(FChangePIN, "iChangePIN", -1, iType); }

int TSiCard_Base::Run(std::string_view FLAG, DriverBuffer& Data) {
  // The temporary string gives the driver a writable, zero-terminated copy, which a string_view
  // does not promise. It lives until Call has returned.
  return Call(FRun, "RUN", -1, std::string(FLAG).data(), Data.Bytes());
}

// True when the PIN differs from the initial one. The error fields are written only on refusal, so
// they mean nothing after true.
bool TSiCard_Base::ValidateDefPasswordLimited(std::string_view aPassword) {
  if (aPassword != site::kInitialCardPin) return true;
  CardErrorCode = "-1";
  CardErrorMsg =
      "系统检查发现该参保人社保卡的密码尚为初始密码，为安全起见，暂不允许使用！请通知参保人修改社保卡密码后再使用。\r"
      "（提示：药店、门诊前台划卡系统均提供有修改社保卡密码的功能。）";
  return false;
}

}  // namespace tavu
