// Scanning a resident's papers into the scheme's archive.
#pragma once

#include <string_view>

namespace tavu {

// Fetches the archive's categories and address, as every login does. Those of the last login stay if no reply comes.
bool QueyDaxx();

// Asks the residents' service about the archive, and starts the scanner once for each category of the business.
bool ScanArchive(std::string_view aFuncCode);

}  // namespace tavu
