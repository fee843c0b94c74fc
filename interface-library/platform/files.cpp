#include "platform/files.h"

#include <iterator>

#include "platform/text.h"

namespace tavu {
namespace {

constexpr DWORD kLargestFile = 256 << 20;  // a 32-bit host has no room for more

// The reason comes first: the host sees 255 bytes of a message, and the path may be long.
[[noreturn]] void Fail(const char* action, const std::wstring& path, DWORD error = GetLastError()) {
  throw Failure(action + ErrorText(error) + "：" + Narrow(path));
}

OwnedHandle Open(const std::wstring& path, DWORD access, DWORD disposition) {
  const HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) Fail("无法打开文件，", path);
  return OwnedHandle(file);
}

void Write(const std::wstring& path, DWORD access, DWORD disposition, std::string_view bytes) {
  const OwnedHandle file = Open(path, access, disposition);
  DWORD written = 0;
  if (!WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr) || written != bytes.size()) {
    Fail("无法写入文件，", path);
  }
}

// A virus scanner may hold a file for a moment after it has been written.
void MoveOver(const std::wstring& from, const std::wstring& to) {
  for (int attemptsLeft = 5; !MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING); Sleep(50)) {
    if (--attemptsLeft == 0) Fail("无法写入文件，", to);
  }
}

}  // namespace

std::wstring ModulePath(HMODULE module) {
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
    const DWORD length = GetModuleFileNameW(module, path.data(), path.size());
    if (length < path.size()) return path.substr(0, length);
  }
}

bool FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::uint64_t FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return static_cast<std::uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

std::string ReadWholeFile(const std::wstring& path) {
  const OwnedHandle file = Open(path, GENERIC_READ, OPEN_EXISTING);
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.get(), &size)) Fail("无法读取文件，", path);
  if (size.QuadPart > kLargestFile) Fail("无法读取文件，", path, ERROR_FILE_TOO_LARGE);
  std::string bytes(size.LowPart, '\0');
  DWORD read = 0;
  if (!ReadFile(file.get(), bytes.data(), bytes.size(), &read, nullptr)) Fail("无法读取文件，", path);
  bytes.resize(read);
  return bytes;
}

void WriteWholeFile(const std::wstring& path, std::string_view bytes) {
  const std::wstring draft = path + L'.' + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  try {
    Write(draft, GENERIC_WRITE, CREATE_ALWAYS, bytes);
    MoveOver(draft, path);
  } catch (...) {
    DeleteFileW(draft.c_str());
    throw;
  }
}

void AppendToFile(const std::wstring& path, std::string_view bytes) {
  Write(path, FILE_APPEND_DATA, OPEN_ALWAYS, bytes);
}

std::string ReadIniValue(const std::wstring& path, const wchar_t* section, const wchar_t* key,
                         std::string_view fallback) {
  wchar_t value[2048];
  const DWORD length =
      GetPrivateProfileStringW(section, key, Widen(fallback).c_str(), value, std::size(value), path.c_str());
  return Narrow({value, length});
}

}  // namespace tavu
