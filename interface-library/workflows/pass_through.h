// Any request of the employee scheme, passed through the exchange files.
#pragma once

#include <string_view>

#include "records/host_buffer.h"

namespace tavu {

// Sends the request file under a business code. 0 when the reply is a success and has been written to the reply
// file, -10 for any other reply, -1 for none.
int PassRequestThrough(std::string_view pi_jydm, StatusPair& status);

}  // namespace tavu
