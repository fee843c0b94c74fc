#include "workflows/archive.h"

#include "center/intf_center.h"
#include "common/exchange_files.h"
#include "platform/com.h"
#include "platform/text.h"
#include "platform/xml.h"
#include "workflows/residents_dispatcher.h"

namespace tavu {
namespace {

TRecordDAXX DAXXrecords;  // the archive's categories
std::string v_da_url;     // the archive's address

struct Archive {
  std::string PI_YWLB;    // business category
  std::string PI_AAZ217;  // serial number, after the category's prefix
  std::string PI_DARQ;    // date
  std::string PI_XM;      // whose papers they are
  std::string owner;      // the organisation under which they are filed
};

// Takes the archive's data from the request file, and sends the request that goes with the code.
bool RequestArchive(std::string_view code, Archive& archive) {
  const bool isForVisit = code == "YYDA001" || code == "YYDA004";
  if (!isForVisit && code != "YYDA005") return true;  // the reply file that is there will do
  const TXMLRecordArr request = RequestFields();
  archive.PI_YWLB = RecordValue(request, "pi_ywlb");
  if (!isForVisit) return DispatchResidentsRequest("YYDA905");

  archive.PI_AAZ217 = RecordValue(request, "pi_aaz217");
  archive.PI_DARQ = RecordValue(request, "pi_darq");
  archive.PI_XM = RecordValue(request, "pi_xm");
  if (code == "YYDA004") {
    CheckRequestFile();
    WriteRequestFile({kFileDeclaration, "<ROW>", XmlField("PI_AAZ217", archive.PI_AAZ217),
                      XmlField("PI_YWLB", archive.PI_YWLB), "</ROW>"});
  }
  return DispatchResidentsRequest("YYDA901");
}

void CompleteFromReply(const TXMLRecordArr& reply, Archive& archive) {
  const TLoginUserInfo& login = dmIntfCenter->GetLoginUserInfo();
  archive.PI_DARQ = FindRecord(reply, "po_darq").value_or(archive.PI_DARQ);
  archive.PI_XM = FindRecord(reply, "po_xm").value_or(archive.PI_XM);
  archive.owner = "yyjg" + login.HospitalNo;
  // With a business number of the bureau's, the papers are the organisation's own and are filed under the bureau.
  if (const std::string businessNumber = RecordValue(reply, "po_bae007"); !businessNumber.empty()) {
    archive.PI_AAZ217 = businessNumber;
    archive.PI_XM = login.HospitalName;
    archive.owner = "ybj" + RecordValue(reply, "po_bae102");
  }
}

void StartScan(IDispatch& scanner, DAXXRecord& category, Archive& archive) {
  std::string arguments[] = {category.LSHQZ + archive.PI_AAZ217,
                             category.DAFLBM,
                             category.DAFLMC,
                             "???",
                             archive.PI_DARQ + archive.PI_XM + "的" + category.DATMMC,
                             archive.owner,
                             v_da_url};
  CallAutomationMethod(scanner, L"StartScan", "0", arguments);
  category.DAFLBM = arguments[1];
  category.DAFLMC = arguments[2];
  archive.owner = arguments[5];
  v_da_url = arguments[6];
}

bool ScanCategories(Archive& archive) {
  ComScope com;
  AutomationObject scanner;
  // By index and on a copy, because the scanner's windows let the host run, and it might log in again.
  for (size_t i = 0; i < DAXXrecords.size(); ++i) {
    DAXXRecord category = DAXXrecords[i];
    if (category.YWLB.empty() || !SameText(category.YWLB, archive.PI_YWLB)) continue;
    try {
      scanner = CreateAutomationObject(L"Nikoyo.Documan.DpStart.DpStarter");
      com.KeepNewApartment();  // a scan may go on after StartScan has returned, and would end with the apartment
      StartScan(*scanner, category, archive);
      if (i < DAXXrecords.size()) DAXXrecords[i] = category;
    } catch (const std::exception&) {
      return FailWithErrorReply("档案系统控件尚未正确安装或设置");
    }
  }
  return scanner || FailWithErrorReply("传入的业务类别" + archive.PI_YWLB + "为错误编号");
}

}  // namespace

bool QueyDaxx() {
  HostBuffer unused;
  return DispatchResidentsRequest("YYDA000") &&
         ReadXmlFile_Tavu_DAFLXX(ResponseFilePath(), DAXXrecords, v_da_url, unused) == "1";
}

bool ScanArchive(std::string_view aFuncCode) {
  Archive archive;
  if (!RequestArchive(aFuncCode, archive)) return false;
  const auto reply = SuccessfulReplyFields();
  if (!reply) return false;
  CompleteFromReply(*reply, archive);
  return ScanCategories(archive) && (aFuncCode != "YYDA004" || DispatchResidentsRequest("YYDA904"));
}

}  // namespace tavu
