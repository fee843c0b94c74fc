// Identifying a resident by the veins of a finger.
#pragma once

#include <string_view>

namespace tavu {

// Gets a challenge from the residents' service, captures a template for it and has the service verify that.
// The request file is left holding the verify request, and the reply file says why a check failed.
bool VerifyFingerVein(std::string_view aFuncCode);

}  // namespace tavu
