// server.ini, in the library's folder.
#pragma once

#include <string>
#include <string_view>

namespace tavu {

class TdmConfigCenter {
 public:
  // Shows an error box when the file is missing; every value is then its default.
  TdmConfigCenter();

  // The application server, which serves both insurance schemes.
  std::string GetAppServerIP() const;
  std::string GetAppServerPort() const;

  // The card authority's server.
  std::string GetSiCardServerIP() const;
  std::string GetSiCardServerPort() const;

  // How many charges go into one batch of an upload.
  int GetItem_count() const;

  // The center message server.
  std::string GetMessageServerHost() const;
  std::string GetMessageServerPort() const;

 private:
  static std::wstring GetConfigFileName();
  std::string GetConfigValue(const wchar_t* ASection, const wchar_t* AIdent, std::string_view fallback = {}) const;

  std::wstring FIniFile;
};

}  // namespace tavu
