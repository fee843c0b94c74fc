#pragma once

#include <string>

namespace tavu {

// What a code of the driver or of the card means.
std::string get_errmsg(int code);

}  // namespace tavu
