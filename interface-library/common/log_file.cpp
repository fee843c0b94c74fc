/*
 * Appends time-stamped blocks of text to a log and keeps the file from growing without end.
 * WriteinLogFile builds the whole block in memory, lets CheckLogFile delete an oversized file, and
 * then appends in one call.
 */
#include "common/log_file.h"

#include <iterator>

#include "common/sys_routines.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tavu {
namespace {

constexpr unsigned kLargestLog = 15000;  // ten-thousandths of a megabyte

std::string LocalDateAndTime() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  wchar_t date[80] = {};
  GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, date, std::size(date));
  // At exactly midnight, to the millisecond, the stamp is the date alone.
  if (now.wHour == 0 && now.wMinute == 0 && now.wSecond == 0 && now.wMilliseconds == 0) return Narrow(date);
  wchar_t time[80] = {};
  GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &now, nullptr, time, std::size(time));
  return Narrow(date) + " " + Narrow(time);
}

void CheckLogFile(const std::wstring& path) {
  // The size is checked before the append, so a block may carry the file past the limit; the next
  // call then deletes it. No old copy is kept.
  if (TSysRoutines::GetFileSize_Million(path) > kLargestLog) DeleteFileW(path.c_str());
}

}  // namespace

void TLogFileHelper::WriteinLogFile(const std::vector<std::string>& ALogText,
                                    const std::wstring& ALogFileName) noexcept {
  if (ALogText.empty()) return;
  try {
    std::string block = "\r\n\r\n>> " + LocalDateAndTime() + " :\r\n";
    for (const std::string& item : ALogText) block.append("  |__").append(item).append("\r\n");
    CheckLogFile(ALogFileName);
    AppendToFile(ALogFileName, block);
  } catch (const std::exception&) {
    // Dropped.
  }
}

}  // namespace tavu
