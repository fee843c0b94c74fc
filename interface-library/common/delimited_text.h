// Lists in one line of text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavu {

enum class Blanks { kEndAField, kBelongToAField };

// Blanks around a field are dropped, and a control character ends it like the delimiter. A field may stand in double
// quotes, with a doubled quote for one. A delimiter at the very end adds an empty field.
std::vector<std::string> SplitDelimitedText(std::string_view text, char delimiter, Blanks blanks);

}  // namespace tavu
