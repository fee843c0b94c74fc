// Sets up a library folder and the stand-in servers, and runs the example host there.
#include <cstdio>

#include "stand-ins/scheme.h"
#include "support/library_folder.h"

int main() {
  SoapServer server(SchemeReply);
  const LibraryFolder folder(server.Port());
  folder.Install(L"ZniFingerVeinlib.dll", "ZniFingerVeinlib.dll");
  folder.Install(L"example_host.exe", "example_host.exe");

  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION host;
  DWORD exitCode = 1;
  if (CreateProcessW(folder.Path("example_host.exe").c_str(), nullptr, nullptr, nullptr, TRUE, 0, nullptr,
                     folder.Path("").c_str(), &startup, &host)) {
    WaitForSingleObject(host.hProcess, INFINITE);
    GetExitCodeProcess(host.hProcess, &exitCode);
  }
  std::printf("\nThe stand-in servers answered %u requests.\n", server.Take().size());
  return exitCode == 0 && server.Rejections().empty() ? 0 : 1;
}
