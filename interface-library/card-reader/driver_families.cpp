/*
 * Puts the files of the chosen card reader's driver into the library's folder. moveDLLs has
 * FamilyFolder turn the setting into an existing sub-folder, found by the setting's own name or
 * else by a short code from the table, and hands it to a hidden xcopy. If there is no such folder,
 * nothing is copied and the files already in place stay.
 */
#include "card-reader/driver_families.h"

#include <algorithm>
#include <optional>

#include "common/sys_routines.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tavu {
namespace {

constexpr struct {
  std::string_view driver;
  std::wstring_view shortCode;
} kFamilies[] = {{"yb_sssreadermt.dll", L"mt"}, {"lscard.dll", L"ds"}, {"rusicrw.dll", L"dk"}, {"hdosyb.dll", L"hd"}};

// The setting goes into a command line, and must not change the command or lead out of the library's folder.
bool IsPlainName(std::wstring_view name) {
  return name.find_first_of(L"\"\\/:*?<>|") == std::wstring_view::npos && name.find(L"..") == std::wstring_view::npos;
}

std::optional<std::wstring> FamilyFolder(const std::wstring& libraryFolder, std::string_view setting) {
  constexpr size_t kExtensionLength = 4;
  std::wstring name = Widen(setting);
  if (!IsPlainName(name)) return std::nullopt;
  if (name.size() >= kExtensionLength) name.resize(name.size() - kExtensionLength);
  // An empty name would make the library's folder itself the source of the copy.
  if (name.empty()) return std::nullopt;

  const std::wstring parent = libraryFolder + L'\\';
  const auto family = std::ranges::find_if(kFamilies, [&](const auto& f) { return SameText(f.driver, setting); });
  // For "lscard.dll" the folder "lscard" is tried first, and "ds" only if that does not exist. The
  // table is searched by the whole setting, extension included.
  if (!FolderExists(parent + name) && family != std::end(kFamilies)) name = family->shortCode;
  return FolderExists(parent + name) ? std::optional(parent + name) : std::nullopt;
}

void RunHiddenAndWait(const std::wstring& program, std::wstring commandLine) {
  STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_HIDE};
  PROCESS_INFORMATION started;
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    return;
  }
  CloseHandle(started.hThread);
  const OwnedHandle process(started.hProcess);
  // The wait has no bound, so the command must not stop for an answer. That is why xcopy gets /y,
  // which overwrites without asking.
  WaitForSingleObject(process.get(), INFINITE);
}

}  // namespace

void moveDLLs(std::string_view DLLTYPE) {
  const std::wstring folder = TSysRoutines::GetAppPath();
  if (const auto source = FamilyFolder(folder, DLLTYPE)) {
    // By its full path, or Windows would prefer an Xcopy in the host's working folder.
    RunHiddenAndWait(SystemFolder() + L"\\xcopy.exe", L"Xcopy \"" + *source + L"\\*\" \"" + folder + L"\" /s/e/y");
  }
}

}  // namespace tavu
