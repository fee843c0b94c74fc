// The residents'-insurance service on the application server.
#pragma once

#include "common/site.h"
#include "platform/soap.h"

namespace tavu::VosiService {

inline constexpr SoapService kService{"/web/services/VosiService",
                                      site::kResidentsNamespace,
                                      SoapStyle::kRpcEncoded,
                                      {.send = 60000, .connect = 60000, .receive = 60000}};

// Any business request: its code, its XML and the operator's credentials.
inline constexpr SoapOperation callService{"callService", {"sid", "inXml", "operId", "operPsw", "base64Cert"}};

// Serves only as a connection test.
inline constexpr SoapOperation isUseCertSign{"isUseCertSign", {}};

}  // namespace tavu::VosiService
