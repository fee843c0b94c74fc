// The residents' module: the library's side of the urban and rural residents' insurance.
//
// An operation that answers false has left its reason as the owner's last error and, unless it says otherwise, in
// the error reply document too. A reply that is not XML throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/soap.h"
#include "records/card.h"
#include "records/center_interfaces.h"
#include "records/key_value.h"

namespace tavu {

class TdmIntfCenter_cxjb {
 public:
  explicit TdmIntfCenter_cxjb(IIntfCenter2& AOwner) : FIntfCenter(AOwner) {}

  // generic_call.cpp

  // Contacts the service once in the module's life, and ignores the outcome.
  void TestTryConnectAppServer();

  // Sends the request file under a business code and saves the reply as the reply file.
  bool CallService(std::string_view aFuncCode);

  // Replaces the reply file with the error reply document, which carries the last error.
  bool BiuldErrResponseParamsXmlFile();

  // card_check.cpp

  // Asks the service whether a request needs the card read and its PIN verified first.
  bool CallService_PreBiz(std::string_view aFuncCode, std::string_view aDllVersionInfo, bool& ab_ReadCardVelifyFlag);

  // The reader's port, the PIN and, for "MTBX006", any amount from the request file, checked.
  bool GetRequestXmlInParms(std::string_view aFuncCode, TKeyValueArray& aaryRequestInParms);

  // Masks the PIN in the request file and, for "MTBX006", adds the card's data. Writes no error reply document.
  bool AddRequestXmlParms(std::string_view aFuncCode, const TReadCardInfoOutParam3& aCardInfo);

  // card_records.cpp

  // Saves the service's data of the card's holder, with the card number added, as the reply file.
  bool ReadCardInfo(const TReadCardInfoOutParam& aCardInfo);

  // Has the service record a loss report. A refusal writes no error reply document.
  bool SaveReportLossCardLog(const TSiCardLossReportParams& ArecLossReportParams);

 private:
  std::optional<SoapProxy> GetTavuCxjbService();

  // These write no error reply document. Nothing stands for a failure, and for a blank reply.
  std::optional<std::wstring> ExecuteServiceFunction(std::string_view aFuncCode, const std::wstring& aRequestXml);
  std::optional<std::wstring> SendRequestFile(std::string_view aFuncCode);
  std::optional<std::wstring> GetRequestParamsXmlString();
  bool GetRequestParamsXmlFile();
  bool DeleteResponseParamsXmlFile();
  bool FailToLoadRequest(const std::exception& failure, std::string_view prefix = {});

  // Both write the error reply document and are false.
  bool FailWithErrorReply();
  bool FailWithErrorReply(std::string_view reason);

  IIntfCenter2& FIntfCenter;
  std::wstring FRequestParamsXmlFileName;  // empty until the file has been found
  bool FHadTestTryConnectAppServer = false;
};

}  // namespace tavu
