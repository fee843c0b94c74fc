#include "support/library_folder.h"

namespace {

// Programs are built into build\release\bin.
std::wstring BuildFolder() {
  const std::wstring program = ProgramFolder();
  return program.substr(0, program.rfind(L"\\release"));
}

}  // namespace

std::wstring DistFolder() { return BuildFolder() + L"\\dist"; }

std::wstring RunFolder() { return BuildFolder() + L"\\run"; }

LibraryFolder::LibraryFolder(const std::string& port, const std::wstring& suffix) {
  static int made = 0;
  folder_ = RunFolder() + L"\\医保 乗口" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(GetTickCount()) + L"-" + std::to_wstring(++made) + suffix;
  Write("tavu.dll", ReadFileIfAny(DistFolder() + L"\\tavu.dll").value());
  Install(L"card_driver.dll", "RUSICRW.dll");
  Write("server.ini",
        "[CONFIG]\r\nAPP_SVR_IP=127.0.0.1\r\nAPP_SVR_PORT=" + port + "\r\nSICARD_SVR_PORT=" + port + "\r\n");
}

void LibraryFolder::Install(const std::wstring& builtFile, std::string_view name) const {
  Write(name, ReadFileIfAny(ProgramFolder() + L"\\" + builtFile).value());
}
