#include "workflows/residents_dispatcher.h"

#include "center/intf_center.h"
#include "common/exchange_files.h"
#include "common/sys_routines.h"
#include "platform/files.h"
#include "workflows/archive.h"
#include "workflows/card_reading.h"
#include "workflows/finger_vein.h"

namespace tavu {
namespace {

// The card check. Afterwards the request file no longer holds the PIN.
bool ReadCardVelify(std::string_view aFuncCode) {
  TKeyValueArray parameters;
  if (!dmIntfCenter->GetRequestXmlInParms(aFuncCode, parameters)) return false;
  CardHolderOutputs holder;
  StatusPair status;
  if (ReadCardHolder(CardRead::kOrdinary, TSysRoutines::GetKeyValue(parameters, "PI_ICK_CARDPWD"), holder, status) !=
      1) {
    return FailWithErrorReply("读卡错误代码：" + status.po_fhz.Get() + "；读卡错误信息：" + status.po_msg.Get());
  }
  dmIntfCenter->WriteSysLog("(接口内部自动调用)ReadCardInfo", "True");
  return dmIntfCenter->AddRequestXmlParms(aFuncCode, {holder.AsRecord()}) || FailWithErrorReply();
}

// Runs the finger-vein check and rewrites the request with its outcome. The registration goes out either way; after
// a failed check this returns the check's reply, which is what the host is to find in the end.
std::optional<std::string> PrepareRegistration(std::string_view aFuncCode) {
  const TXMLRecordArr request = RequestFields();
  const bool verified = VerifyFingerVein("SGSWSB005");
  std::optional<std::string> checkReply = verified ? std::nullopt : std::optional(ReadFileLines(ResponseFilePath()));

  const std::string IFE047 = XmlField("IFE047", verified ? "1" : "0");
  const std::string aaz217 = XmlField("AAZ217", RecordValue(request, "aaz217"));
  const std::string aac002 = XmlField("AAC002", RecordValue(request, "aac002"));
  const std::string aaz211 = XmlField("AAZ211", RecordValue(request, "aaz211"));
  const std::string czyxm = XmlField("CZYXM", RecordValue(request, "czyxm"));
  const std::string czybh = XmlField("CZYBH", RecordValue(request, "czybh"));
  if (aFuncCode == "ZYRZ001") {
    WriteRequestFile(
        {R"(<?xml version="1.0" encoding="GBK"?>)", "<ROW>", IFE047, aaz217, aac002, czyxm, czybh, "</ROW>"});
  } else {
    WriteRequestFile({kFileDeclaration, "<ROW>", IFE047, aaz217, aac002, aaz211, czyxm, czybh, "</ROW>"});
  }
  return checkReply;
}

bool RecheckCard() {
  StatusPair status;
  return ReadCard(status) || FailWithErrorReply("门诊划卡校验出错:" + status.po_msg.Get());
}

bool RecheckFingerVein(std::string_view identityNumber) {
  const std::string request = ReadFileLines(RequestFilePath());
  WriteRequestFile({R"(<?xml version="1.0" encoding= "GBK"?><ROW>)" + XmlField("AAC002", identityNumber) + "</ROW>"});
  // The reply file alone proves nothing: it may be an older success that could not be replaced.
  if (!DispatchResidentsRequest("SGSWSB005") || !SuccessfulReplyFields()) return false;
  WriteWholeFile(RequestFilePath(), request);
  return true;
}

// An outpatient request says itself how the patient is to be identified.
bool RecheckOutpatient() {
  const TXMLRecordArr request = RequestFields();
  const std::string pi_aka131 = RecordValue(request, "pi_aka131");
  if (pi_aka131 == "1") return RecheckCard();
  if (pi_aka131 == "4") return RecheckFingerVein(RecordValue(request, "pi_aac002"));
  return true;
}

bool Dispatch(std::string_view code) {
  if (!dmIntfCenter->CheckAppServerConnection()) return FailWithErrorReply();
  if (code == "SGSWSB005" || code == "SGSWSB006") return VerifyFingerVein(code);
  if (code == "YYDA001" || code == "YYDA004" || code == "YYDA005") return ScanArchive(code);

  const auto failedCheckReply = code == "ZYRZ001" || code == "ZYRZ005" ? PrepareRegistration(code) : std::nullopt;
  bool needsCardCheck = false;
  if (!dmIntfCenter->CallService_cbjb_PreDo(code, needsCardCheck)) return false;
  if (needsCardCheck && !ReadCardVelify(code)) return false;
  if (code == "MZBX003" && !RecheckOutpatient()) return false;

  const bool replied = dmIntfCenter->CallService_cbjb(code);
  if (replied && failedCheckReply) WriteWholeFile(ResponseFilePath(), *failedCheckReply);
  dmIntfCenter->WriteSysLog("callService_cxjb", code, replied ? "1" : "-1");
  return replied;
}

}  // namespace

bool DispatchResidentsRequest(std::string_view aFuncCode) {
  return RunResidentsOperation([&] { return Dispatch(aFuncCode); });
}

bool QueryResidentByCard(std::string_view aCardPasswd) {
  CardHolderOutputs holder;
  StatusPair status;
  if (ReadCardHolder(CardRead::kOrdinary, aCardPasswd, holder, status) != 1) return false;
  const bool replied = dmIntfCenter->ReadCardInfo_cbjb(holder.AsRecord());
  dmIntfCenter->WriteSysLog("ReadCardInfo_cxjb", replied ? "1" : "-1");
  return replied;
}

bool RunResidentsOperation(const std::function<bool()>& operation) {
  try {
    return dmIntfCenter->CheckResidentsModule() && operation();
  } catch (const std::exception& failure) {
    return FailWithErrorReply(failure.what());
  }
}

bool FailWithErrorReply() {
  dmIntfCenter->BiuldErrResponseParamsXmlFile();
  return false;
}

bool FailWithErrorReply(std::string_view reason) {
  dmIntfCenter->SetErrorMessage(reason);
  return FailWithErrorReply();
}

TXMLRecordArr RequestFields() {
  TXMLRecordArr fields;
  HostBuffer unused;
  ReadXml_TavuFile(RequestFilePath(), fields, unused);
  return fields;
}

std::optional<TXMLRecordArr> SuccessfulReplyFields() {
  TXMLRecordArr fields;
  HostBuffer unused;
  if (ReadXml_TavuFile(ResponseFilePath(), fields, unused) != "1") return std::nullopt;
  return fields;
}

}  // namespace tavu
