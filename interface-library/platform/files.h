// Files and folders. What cannot report a failure by its result throws Failure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win32.h"

namespace tavu {

// The full path of a loaded module; of the host's executable for null.
std::wstring ModulePath(HMODULE module);

bool FileExists(const std::wstring& path);
bool FolderExists(const std::wstring& path);

// 0 when there is no such file.
std::uint64_t FileSize(const std::wstring& path);

std::string ReadWholeFile(const std::wstring& path);

// Writes beside the file and moves the result over it, so that a reader finds the old content or the new, whole.
void WriteWholeFile(const std::wstring& path, std::string_view bytes);

// Creates the file when it is missing.
void AppendToFile(const std::wstring& path, std::string_view bytes);

// A value of an INI file. A key that is present and empty gives the empty text, not `fallback`.
std::string ReadIniValue(const std::wstring& path, const wchar_t* section, const wchar_t* key,
                         std::string_view fallback);

}  // namespace tavu
