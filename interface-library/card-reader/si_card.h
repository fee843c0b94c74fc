// The binding to the card-reader driver, RUSICRW.dll in the library's folder.
#pragma once

#include <string>
#include <string_view>

#include "card-reader/driver_buffer.h"
#include "platform/win32.h"

namespace tavu {

class TSiCard_Base {
 public:
  // The kind of card, which is all that the library ever asks for.
  static constexpr int kCardType = 3;

  // The result of most wrappers when the driver lacks their entry point, or there is no driver.
  static constexpr int kMissingEntry = -999;

  // Reads rusi.ini, copies the chosen family's files into the library's folder and binds the driver.
  // Throws when the driver cannot be loaded; every entry point is then missing.
  void Init();

  // Each returns the driver's code, 0 for success, and leaves the driver's text in pOutInfo.
  // A fault in the driver throws.
  int iReadCardBas(int iType);
  int iReadCardBas_HSM_Step1(int iType);
  int iReadCardBas_HSM_Step2(DriverBuffer& pKey);
  int iVerifyPIN(int iType);
  int iChangePIN(int iType);

  // The command interface. The driver replaces the request in `Data` with its reply.
  int Run(std::string_view FLAG, DriverBuffer& Data);

  // Whether the reader's keypad takes the PIN rather than the host, by the setting as last read.
  bool UsesKeypad() const { return KEYBORDTYPE != "0"; }
  void ReadKeyboardSetting();

  // False for the PIN with which cards are issued, with the reason in the two fields below.
  bool ValidateDefPasswordLimited(std::string_view aPassword);
  std::string CardErrorCode;
  std::string CardErrorMsg;

  DriverBuffer pOutInfo;

 private:
  using TiReadCardBas = int(__stdcall*)(int iType, char* output);
  using TiReadCardBas_HSM_Step1 = TiReadCardBas;
  using TiReadCardBas_HSM_Step2 = int(__stdcall*)(char* pKey, char* output);
  using TiVerifyPIN = TiReadCardBas;
  using TiChangePIN = TiReadCardBas;
  using TRun = int(__stdcall*)(char* FLAG, char* Data, char* output);

  std::wstring GetCardDllName();

  template <typename Entry, typename... Arguments>
  int Call(Entry entry, const char* name, int resultWhenMissing, Arguments... arguments);

  std::string KEYBORDTYPE = "0";
  OwnedModule FCardDllHandle;
  TiReadCardBas FReadCardBas = nullptr;
  TiReadCardBas_HSM_Step1 FReadCardBas_HSM_Step1 = nullptr;
  TiReadCardBas_HSM_Step2 FReadCardBas_HSM_Step2 = nullptr;
  TiVerifyPIN FVerifyPIN = nullptr;
  TiChangePIN FChangePIN = nullptr;
  TRun FRun = nullptr;
};

}  // namespace tavu
