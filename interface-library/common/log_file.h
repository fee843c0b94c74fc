// The file of the call log.
#pragma once

#include <string>
#include <vector>

namespace tavu {

class TLogFileHelper {
 public:
  TLogFileHelper() = delete;

  // Appends one block, to a new file when the old one has passed 1.5 MB. A block that cannot be written is dropped:
  // the log must never change the outcome of a call.
  static void WriteinLogFile(const std::vector<std::string>& ALogText, const std::wstring& ALogFileName) noexcept;
};

}  // namespace tavu
