#include "workflows/generic_operation.h"

#include "center/intf_center.h"

namespace tavu {

std::optional<std::wstring> CallGenericOperation(std::string_view code, const std::string& root,
                                                 std::initializer_list<std::string_view> fields, StatusPair& status) {
  std::string request = R"(<?xml version="1.0" encoding="utf-8" ?><)" + root + ">";
  for (const std::string_view field : fields) request += field;
  request += "</" + root + ">";
  try {
    return dmIntfCenter->tavu_call(code, request);
  } catch (const TransportError& failure) {
    status.Set("-90", failure.what());
    return std::nullopt;
  }
}

}  // namespace tavu
