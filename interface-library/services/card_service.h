// The card authority's service, on a server of its own.
#pragma once

#include <cstdint>
#include <string>

#include "common/site.h"
#include "platform/soap.h"

namespace tavu::JBLSGSPortType {

// The authority may take minutes to answer.
inline constexpr SoapService kService{"/tivomar_test/services/JBLSGS",
                                      site::kCardNamespace,
                                      SoapStyle::kDocumentLiteralWrapped,
                                      {.send = 60000, .connect = 60000, .receive = 600000}};

// Reports a card's temporary loss, given as XML text.
inline constexpr SoapOperation jblsgsqq{"jblsgsqq", {"in0"}};

// The same with beans in place of text. Offered by the server; the library has no use for it.
inline constexpr SoapOperation jbTempReportCard{"jbTempReportCard", {"in0"}};

struct JbTempReportCardBean {
  static constexpr std::string_view kNamespace = site::kCardBeanNamespace;
  std::wstring cardid, create_time, dlwdbh, dlyhdw, dlyhmc, gsfs, idcard, name;
};

struct JbTempReportCardBeanResponse {
  static constexpr std::string_view kNamespace = site::kCardBeanResponseNamespace;
  std::wstring message;
  std::int32_t status = 0;
};

}  // namespace tavu::JBLSGSPortType
