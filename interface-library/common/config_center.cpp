/*
 * Answers configuration questions from server.ini in the library's folder. The constructor settles
 * the path once, and that path is the only state kept. Each getter passes its section, key and
 * default through GetConfigValue to ReadIniValue, so a missing key yields the default given here.
 */
#include "common/config_center.h"

#include "common/number.h"
#include "common/site.h"
#include "common/sys_routines.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tavu {

TdmConfigCenter::TdmConfigCenter() : FIniFile(GetConfigFileName()) {}

std::wstring TdmConfigCenter::GetConfigFileName() {
  std::wstring path = TSysRoutines::GetAppPath() + L"\\server.ini";
  // The warning doesn't stop construction: the path is returned either way, and lookups then give
  // their defaults.
  if (!FileExists(path)) TSysRoutines::ErrorMessage("异常警告提示：无法找到所需配置文件：\r" + Narrow(path));
  return path;
}

std::string TdmConfigCenter::GetConfigValue(const wchar_t* ASection, const wchar_t* AIdent,
                                            std::string_view fallback) const {
  return ReadIniValue(FIniFile, ASection, AIdent, fallback);
}

std::string TdmConfigCenter::GetAppServerIP() const { return GetConfigValue(L"CONFIG", L"APP_SVR_IP"); }

std::string TdmConfigCenter::GetAppServerPort() const { return GetConfigValue(L"CONFIG", L"APP_SVR_PORT"); }

std::string TdmConfigCenter::GetSiCardServerIP() const {
  return GetConfigValue(L"CONFIG", L"SICARD_SVR_IP", site::kCardServer);
}

std::string TdmConfigCenter::GetSiCardServerPort() const {
  return GetConfigValue(L"CONFIG", L"SICARD_SVR_PORT", "7002");
}

int TdmConfigCenter::GetItem_count() const {
  // An absent key gives an empty text, which does not parse, so it ends in 200 just as a malformed
  // number does. "0x64" gives 100.
  return ParseIntegerOrHex(GetConfigValue(L"CONFIG", L"ITEMCOUNT")).value_or(200);
}

std::string TdmConfigCenter::GetMessageServerHost() const { return GetConfigValue(L"SOCKET", L"HOST"); }

std::string TdmConfigCenter::GetMessageServerPort() const { return GetConfigValue(L"SOCKET", L"PORT", "0"); }

}  // namespace tavu
