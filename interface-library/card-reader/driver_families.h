// Each make of card reader has its driver's files in a sub-folder of the library's folder.
#pragma once

#include <string_view>

namespace tavu {

// Copies the sub-folder that rusi.ini's DLL setting chooses over the library's folder, and waits for the copy.
// Nothing is reported: whichever driver then lies in the library's folder is the one that gets loaded.
void moveDLLs(std::string_view DLLTYPE);

}  // namespace tavu
