// The residents' module's share in the card check that precedes some requests.
#include <algorithm>

#include "common/number.h"
#include "common/sys_routines.h"
#include "platform/text.h"
#include "platform/xml_file.h"
#include "residents/residents_module.h"

namespace tavu {
namespace {

constexpr std::string_view kNeverCardChecked[] = {"SGSWSB005", "SGSWSB006", "YYDA001", "YYDA004", "ZYRZ001", "ZYRZ005"};

// The service knows this library by this version, whatever the host's is.
constexpr char kInterfaceVersion[] = "2.013";

// The one code whose request carries an amount and the card's data.
constexpr char kCodeWithCardData[] = "MTBX006";

using Card = TReadCardInfoOutParam3;
constexpr FieldElement<Card> kCardElements[] = {
    {&Card::Sfzhm, "PI_ICK_AAC002"},
    {&Card::Name, "PI_ICK_AAC003"},
    {&Card::CardID, "PI_ICK_AAZ500"},
    {&Card::CardReaderNo, "PI_ICK_PSAM"},
    {&Card::CardCertID, "PI_ICK_AAZ501"},
    {&Card::CardDispCardDate, "PI_ICK_AAZ503"},
    {&Card::CardVersion, "PI_ICK_AAZ508"},
    {&Card::CardType, "PI_ICK_AAZ507"},
    {&Card::CardExpireDate, "PI_ICK_AAZ505"},
    {&Card::MedicareSiJoinRegionCode, "PI_ICK_AAB301"},
    {&Card::JoinAreaRegionCode, "PI_ICK_BAA008"},
};

bool IsAmount(std::string_view text) {
  const auto amount = Decimal::Parse(text);
  return amount && amount->FitsCurrency();
}

void CoverKeyValue_CardPassword(XmlElement& parent) {
  for (XmlElement& child : parent.children) {
    if (SameText(child.Name(), "PI_ICK_CARDPWD")) {
      child.text = Widen(kPinMask);
      child.children.clear();
    }
    CoverKeyValue_CardPassword(child);
  }
}

}  // namespace

bool TdmIntfCenter_cxjb::CallService_PreBiz(std::string_view aFuncCode, std::string_view /*aDllVersionInfo*/,
                                            bool& ab_ReadCardVelifyFlag) {
  if (std::ranges::count(kNeverCardChecked, aFuncCode) > 0) return true;
  const auto reply = SendRequestFile(std::string("V") + kInterfaceVersion + "_RUIICHECK_" + std::string(aFuncCode));
  if (!reply) return FailWithErrorReply();

  const TKeyValueArray answer = TSysRoutines::MapXmlToKeyValueArray(*reply);
  const std::string status = TSysRoutines::GetKeyValue(answer, "po_fhz");
  if (status == "-1") {
    return FailWithErrorReply("对不起，向服务器端调用请求【是否需读卡校验】后返回错误信息：" +
                              TSysRoutines::GetKeyValue(answer, "po_msg"));
  }
  if (status != "1" && status != "0") {
    return FailWithErrorReply("对不起，向服务器端调用请求【是否需读卡校验】时，所返回的po_fhz = " + status +
                              "，为未能识别的返回值！请与医(社)保局方的软件开发商联系。");
  }
  ab_ReadCardVelifyFlag = status == "1";
  return true;
}

bool TdmIntfCenter_cxjb::GetRequestXmlInParms(std::string_view aFuncCode, TKeyValueArray& aaryRequestInParms) {
  aaryRequestInParms.clear();
  if (!GetRequestParamsXmlFile()) return FailWithErrorReply();
  TKeyValueArray request;
  try {
    request = TSysRoutines::MapXmlToKeyValueArray(LoadXml(FRequestParamsXmlFileName));
  } catch (const std::exception& failure) {
    FailToLoadRequest(failure);
    return FailWithErrorReply();
  }

  const std::string port = TSysRoutines::GetKeyValue(request, "PI_ICK_READERPORT");
  const std::string pin = TSysRoutines::GetKeyValue(request, "PI_ICK_CARDPWD");
  const std::string amount = TSysRoutines::GetKeyValue(request, "PI_BKC142");
  const bool takesAmount = SameText(aFuncCode, kCodeWithCardData) && TSysRoutines::IsExistsKey(request, "PI_BKC142");

  std::string complaints;
  if (port.empty()) {
    complaints += "未能获取到PI_ICK_READERPORT入参数值！";
  } else if (!ParseIntegerOrHex(port)) {
    complaints += "读取到的PI_ICK_READERPORT入参不是有效的整型数值！";
  }
  if (!IsPinGiven(pin)) complaints += "未能获取到PI_ICK_CARDPWD入参数值！";
  if (takesAmount && !amount.empty() && !IsAmount(amount)) complaints += "读取到的PI_BKC142入参不是有效的金额数值！";
  if (!complaints.empty()) return FailWithErrorReply("从接口调用请求入参文件RequestParams.xml中：" + complaints);

  aaryRequestInParms = {{"PI_ICK_READERPORT", port}, {"PI_ICK_CARDPWD", pin}};
  if (takesAmount) aaryRequestInParms.push_back({"PI_BKC142", amount});
  return true;
}

bool TdmIntfCenter_cxjb::AddRequestXmlParms(std::string_view aFuncCode, const TReadCardInfoOutParam3& aCardInfo) {
  if (!GetRequestParamsXmlFile()) return false;
  XmlDocument request;
  try {
    request = LoadXml(FRequestParamsXmlFileName);
  } catch (const std::exception& failure) {
    return FailToLoadRequest(failure, "医保");
  }
  if (request.root.children.empty()) {
    return FIntfCenter.Fail(
        "医保接口装载入参文档RequestParams.xml发现内容为空，无法继续操作，请检查该文档内容是否正确！");
  }
  CoverKeyValue_CardPassword(request.root);
  if (SameText(aFuncCode, kCodeWithCardData)) AddFields(request.root, aCardInfo, kCardElements);
  SaveXml(FRequestParamsXmlFileName, request);
  return true;
}

}  // namespace tavu
