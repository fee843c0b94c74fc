// Text, files and threads for the tests and the stand-ins, which share no code with the product.
// As there, std::string is GBK unless it says otherwise.
#pragma once

#include <winsock2.h>

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using Texts = std::vector<std::string>;
using Fields = std::vector<std::pair<std::string, std::string>>;

std::wstring Wide(std::string_view bytes, UINT codePage = 936);
std::string Bytes(std::wstring_view text, UINT codePage = 936);
inline std::string Utf8(std::string_view gbk) { return Bytes(Wide(gbk), CP_UTF8); }

inline bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
size_t Occurrences(std::string_view text, std::string_view part);
std::string Replaced(std::string text, std::string_view part, std::string_view replacement);
std::string Repeated(std::string_view text, size_t times);
Texts Words(std::string_view text);

// What stands between the first `opening` and the next `closing`; empty when there is no such place.
std::string Between(std::string_view text, std::string_view opening, std::string_view closing);

inline constexpr char kGbkDeclared[] = R"(<?xml version="1.0" encoding="GBK"?>)";

// "<name>value</name>" for each field, unescaped.
std::string Elements(const Fields& fields);

// A GBK declaration and the fields under the root ROW.
std::string Row(const Fields& fields);

// The row of a successful reply.
std::string Success(Fields fields = {});

std::wstring ProgramFolder();
std::wstring EnvironmentValue(const wchar_t* name);
std::optional<std::string> ReadFileIfAny(const std::wstring& path);

// Creates the folder too.
void WriteBytes(const std::wstring& path, std::string_view bytes);

// Bytes in use in all heaps of the process.
size_t HeapInUse();

// Joins when it goes.
class Thread {
 public:
  explicit Thread(std::function<void()> work);
  ~Thread();
  Thread(const Thread&) = delete;

 private:
  std::function<void()> work_;
  HANDLE handle_;
};

// A value that several threads use: `shared->member` holds the lock for that one expression.
template <typename Value>
class Shared {
 public:
  Shared() { InitializeCriticalSection(&lock_); }
  ~Shared() { DeleteCriticalSection(&lock_); }
  Shared(const Shared&) = delete;

  struct Access {
    explicit Access(Shared& owner) : shared(owner) { EnterCriticalSection(&shared.lock_); }
    ~Access() { LeaveCriticalSection(&shared.lock_); }
    Value* operator->() { return &shared.value_; }
    Shared& shared;
  };
  Access operator->() { return Access(*this); }

  Value Copy() { return *Access(*this).operator->(); }

 private:
  CRITICAL_SECTION lock_;
  Value value_;
};
