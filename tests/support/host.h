// A host program with its own copy of tavu.dll, its own servers and its own card reader.
#pragma once

#include <doctest.h>

#include <map>

#include "stand-ins/card_reader.h"
#include "stand-ins/scheme.h"
#include "stand-ins/soap_server.h"
#include "support/desktop.h"
#include "support/library_folder.h"
#include "support/raw_call.h"

// What an output reads as when the library has not written it.
inline constexpr char kUntouched[] = "(untouched)";

inline constexpr char kNotLoggedIn[] = "尚未连接登录系统服务器！";

// By lower-case parameter name. A null pointer is std::nullopt.
using Inputs = std::map<std::string, std::optional<std::string>>;

struct Answer {
  int result;
  std::map<std::string, std::string> outputs;  // by lower-case parameter name

  const std::string& operator[](const std::string& name) const { return outputs.at(name); }

  // "result|po_fhz|po_msg"
  std::string Status() const { return std::to_string(result) + "|" + (*this)["po_fhz"] + "|" + (*this)["po_msg"]; }
};

// The test fails if a message box is left unexpected or the server has had to reject a request.
class Host {
 public:
  explicit Host(const std::wstring& folderSuffix = L"") : folder(server.Port(), folderSuffix) {}
  ~Host();

  void Load();
  void Unload();

  // Logs the scheme's operator in, and forgets the requests and the log so far.
  void LogIn();

  // Loads the library if need be. An input that is not named is the region 990100, the card's PIN, or else its own
  // name, so that it can be told from every other. An output may be named to pass null, or a text to start with.
  Answer Call(std::string_view name, const Inputs& inputs = {});

  FARPROC Export(std::string_view name);
  HMODULE Library() const { return library_; }
  std::string LastError() { return Call("cwdm")["po_cwxx"]; }

  // sqllookup's result as "type:value".
  std::string Lookup(const std::string& sql);

  std::string Log() const { return folder.Read("SysLog.txt"); }

  // The lines of the log's last block.
  Texts LastLogBlock() const;

  SoapServer server{SchemeReply};
  LibraryFolder folder;
  CardReader reader;
  MessageBoxes boxes;

 private:
  HMODULE library_ = nullptr;
};

struct LoggedInHost : Host {
  LoggedInHost() { LogIn(); }
};

// Keeps a file open, as a careless host might, so that it can be read but not replaced.
class FileLock {
 public:
  explicit FileLock(const std::wstring& path, DWORD sharing = FILE_SHARE_READ)
      : file_(CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_ALWAYS, 0, nullptr)) {}
  ~FileLock() { CloseHandle(file_); }
  FileLock(const FileLock&) = delete;

 private:
  HANDLE file_;
};

// The reply file with which the library reports a failure.
std::string ErrorReply(const std::string& message);

// So that a failed check shows the texts.
template <>
struct doctest::StringMaker<Texts> {
  static String convert(const Texts& texts) {
    std::string list;
    for (const std::string& text : texts) list += "\n  [" + text + "]";
    return list.c_str();
  }
};

#define CHECK_HAS(text, part) CHECK_MESSAGE(Has(text, part), std::string(text))
#define CHECK_STARTS(text, start) CHECK(std::string(text).substr(0, std::string(start).size()) == (start))
