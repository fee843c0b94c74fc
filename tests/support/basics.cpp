#include "support/basics.h"

#include <shlobj.h>

#include <sstream>
#include <stdexcept>

std::wstring Wide(std::string_view bytes, UINT codePage) {
  std::wstring text(bytes.size(), L'\0');
  text.resize(MultiByteToWideChar(codePage, 0, bytes.data(), bytes.size(), text.data(), text.size()));
  return text;
}

std::string Bytes(std::wstring_view text, UINT codePage) {
  std::string bytes(text.size() * 3, '\0');
  bytes.resize(
      WideCharToMultiByte(codePage, 0, text.data(), text.size(), bytes.data(), bytes.size(), nullptr, nullptr));
  return bytes;
}

size_t Occurrences(std::string_view text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

std::string Replaced(std::string text, std::string_view part, std::string_view replacement) {
  std::string result;
  size_t done = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, done)) {
    result.append(text, done, at - done).append(replacement);
    done = at + part.size();
  }
  return result.append(text, done);
}

std::string Repeated(std::string_view text, size_t times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

Texts Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  Texts words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::string Between(std::string_view text, std::string_view opening, std::string_view closing) {
  const size_t start = text.find(opening);
  if (start == std::string::npos) return "";
  text.remove_prefix(start + opening.size());
  const size_t end = text.find(closing);
  return end == std::string::npos ? "" : std::string(text.substr(0, end));
}

std::string Elements(const Fields& fields) {
  std::string xml;
  for (const auto& [name, value] : fields) xml += "<" + name + ">" + value + "</" + name + ">";
  return xml;
}

std::string Row(const Fields& fields) { return kGbkDeclared + Elements({{"ROW", Elements(fields)}}); }

std::string Success(Fields fields) {
  fields.insert(fields.end(), {{"PO_FHZ", "1"}, {"PO_MSG", "成功"}});
  return Row(fields);
}

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH];
  const std::wstring program(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
  return program.substr(0, program.rfind(L'\\'));
}

std::wstring EnvironmentValue(const wchar_t* name) {
  wchar_t value[MAX_PATH];
  return {value, GetEnvironmentVariableW(name, value, MAX_PATH)};
}

std::optional<std::string> ReadFileIfAny(const std::wstring& path) {
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), bytes.size(), &read, nullptr);
  CloseHandle(file);
  return bytes;
}

void WriteBytes(const std::wstring& path, std::string_view bytes) {
  SHCreateDirectoryExW(nullptr, path.substr(0, path.rfind(L'\\')).c_str(), nullptr);
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  if (!WriteFile(file, bytes.data(), bytes.size(), &written, nullptr))
    throw std::runtime_error("cannot write " + Bytes(path));
  CloseHandle(file);
}

size_t HeapInUse() {
  HANDLE heaps[64];
  size_t bytes = 0;
  for (DWORD count = GetProcessHeaps(64, heaps), i = 0; i < count; ++i) {
    HeapLock(heaps[i]);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps[i], &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
    HeapUnlock(heaps[i]);
  }
  return bytes;
}

namespace {

DWORD WINAPI RunThread(void* work) {
  (*static_cast<std::function<void()>*>(work))();
  return 0;
}

}  // namespace

Thread::Thread(std::function<void()> work)
    : work_(std::move(work)), handle_(CreateThread(nullptr, 0, RunThread, &work_, 0, nullptr)) {}

Thread::~Thread() {
  WaitForSingleObject(handle_, INFINITE);
  CloseHandle(handle_);
}
