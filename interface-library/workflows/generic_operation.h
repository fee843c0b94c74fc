// Asking the employee service's generic operation, as card reads and the payment windows do.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "records/host_buffer.h"

namespace tavu {

// Sends `fields` under the element `root`, and returns the reply, which may be empty. After a transport failure the
// status is "-90" with the failure's text, and there is no reply. Any other failure throws.
std::optional<std::wstring> CallGenericOperation(std::string_view code, const std::string& root,
                                                 std::initializer_list<std::string_view> fields, StatusPair& status);

}  // namespace tavu
