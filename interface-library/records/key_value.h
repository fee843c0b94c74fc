// The parsed form of flat XML.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavu {

struct TKeyValue {
  std::string Name;
  std::string Value;
};

// In document order; names may repeat.
using TKeyValueArray = std::vector<TKeyValue>;

// One row of a table that ties the text fields of a record to XML elements.
template <typename Record>
struct FieldElement {
  std::string Record::*field;
  std::string_view element;
};

}  // namespace tavu
