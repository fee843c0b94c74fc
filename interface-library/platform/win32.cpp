#include "platform/win32.h"

#include <iterator>

#include "platform/text.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace tavu {

std::string ErrorText(DWORD code, HMODULE source) {
  wchar_t wording[512];
  const DWORD flags =
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | (source ? FORMAT_MESSAGE_FROM_HMODULE : 0);
  const DWORD length = FormatMessageW(flags, source, code, 0, wording, std::size(wording), nullptr);
  return Trim(Narrow({wording, length})) + "（错误代码 " + std::to_string(static_cast<long>(code)) + "）";
}

HMODULE ThisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

HMODULE PinSystemLibrary(const wchar_t* fileName) {
  const HMODULE library = LoadLibraryW((SystemFolder() + L'\\' + fileName).c_str());
  if (!library) throw Failure("加载动态库失败：" + Narrow(fileName));
  return library;
}

std::wstring SystemFolder() {
  wchar_t folder[MAX_PATH] = {};
  GetSystemDirectoryW(folder, std::size(folder));
  return folder;
}

}  // namespace tavu
