// Requests of the residents' scheme. The host writes the request file, names a business code and reads the reply file.
#pragma once

#include <functional>
#include <string_view>

#include "common/reply_readers.h"

namespace tavu {

// Runs one request with all the checks that its code calls for. True when a reply has been written, whatever it says.
// The finger-vein check and the archive scan send their own requests through here too.
bool DispatchResidentsRequest(std::string_view aFuncCode);

// Reads the card and puts the service's data of its holder into the reply file.
bool QueryResidentByCard(std::string_view aCardPasswd);

// Runs a residents' operation. What it throws becomes the last error and the error reply document. Without the
// residents' module it is not run at all.
bool RunResidentsOperation(const std::function<bool()>& operation);

// Both write the error reply document, from the last error or from `reason`, and are false.
bool FailWithErrorReply();
bool FailWithErrorReply(std::string_view reason);

// The fields of the request file; none when it cannot be read.
TXMLRecordArr RequestFields();

// The fields of the reply file, if its status is success.
std::optional<TXMLRecordArr> SuccessfulReplyFields();

}  // namespace tavu
