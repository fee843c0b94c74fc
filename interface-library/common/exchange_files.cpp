/*
 * Locates, checks and rewrites the request and response files beside the library. CheckRequestFile
 * must come before WriteRequestFile, which overwrites the host's request.
 */
#include "common/exchange_files.h"

#include "common/sys_routines.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/xml_file.h"

namespace tavu {

std::wstring RequestFilePath() { return TSysRoutines::GetAppPath() + L"\\RequestParams.xml"; }

std::wstring ResponseFilePath() { return TSysRoutines::GetAppPath() + L"\\ResponseParams.xml"; }

std::string ReadFileLines(const std::wstring& path) {
  const std::string bytes = ReadWholeFile(path);
  // UTF-16 passes unchanged, because inserting single bytes would break its two-byte units.
  return IsUtf16(bytes) ? bytes : WithCrLf(bytes);
}

void CheckRequestFile() {
  try {
    // The parsed document is discarded; only the exception matters.
    LoadXml(RequestFilePath());
  } catch (const std::exception& failure) {
    throw Failure(std::string(kRequestLoadFailure) + failure.what());
  }
}

void WriteRequestFile(std::initializer_list<std::string_view> lines) {
  std::string text;
  // The last line gets its CR here too, so the LF added below completes it.
  for (const std::string_view line : lines) text.append(line).append("\r");
  WriteWholeFile(RequestFilePath(), text + "\n");
}

}  // namespace tavu
