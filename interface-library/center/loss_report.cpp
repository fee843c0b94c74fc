// Reporting a card's temporary loss to the card authority.
#include "center/intf_center.h"
#include "common/sys_routines.h"
#include "platform/boundary.h"
#include "platform/text.h"
#include "services/card_service.h"
#include "services/proxy.h"

namespace tavu {
namespace {

using Report = TSiCardLossReportParams;

constexpr FieldElement<Report> kHeadElements[] = {
    {&Report::p2i_yybs, "YYBS"},
    {&Report::p2i_sjbbs, "SJBBS"},
    {&Report::p2i_ywlx, "YWLX"},
    {&Report::p2i_dlyhdw, "DLYHDW"},
};

constexpr FieldElement<Report> kDetailElements[] = {
    {&Report::p2i_sbkh, "SBKH"},     {&Report::p2i_zjhm, "ZJHM"}, {&Report::p2i_zt, "ZT"},
    {&Report::p2i_gsfs, "GSFS"},     {&Report::p2i_gssj, "GSSJ"}, {&Report::p2i_dlwdbh, "DLWDBH"},
    {&Report::p2i_dlyhmc, "DLYHMC"},
};

std::wstring GetReportLossCardRequestXMLString(const Report& report) {
  XmlDocument request{kUtf8Declaration, {.name = L"PASB"}};
  AddFields(request.root.Add("HEAD"), report, kHeadElements);
  AddFields(request.root.Add("detailDatas").Add("detailData"), report, kDetailElements);
  return XmlText(request);
}

// The reply is searched as plain text: the authority does not promise well-formed XML.
std::string Parse(const std::string& reply, const std::string& name) {
  const std::string openTag = "<" + name + ">";
  const size_t open = Find(reply, openTag);
  const size_t close = Find(reply, "</" + name + ">");
  if (close == std::string::npos || close < open) return "";
  return Trim(reply.substr(open + openTag.size(), close - open - openTag.size()));
}

void ParseReportLossCardResponseParams(Report& report) {
  report.p2o_cljg = Parse(report.p2o_response_xml, "CLJG");
  report.p2o_ccxx = Parse(report.p2o_response_xml, "CCXX");
  const bool accepted = report.p2o_cljg == "0";
  report.p1o_fhz = accepted ? "1" : "-1";
  report.p1o_msg = accepted ? "" : report.p2o_ccxx;
}

}  // namespace

std::optional<SoapProxy> TdmIntfCenter::GetSiCardJBLSGSService() {
  return MakeProxy(JBLSGSPortType::kService, FSiCardServerIP, FSiCardServerPort, *this,
                   "接口DLL程序未能成功建立与社保卡务系统服务器远程连接的实例，\r"
                   "接口调用程序将无法继续操作！请先检查正确配置。");
}

bool TdmIntfCenter::PrepareReportLossCardRequestParams(Report& ArecLossReportParams) {
  Report& report = ArecLossReportParams;
  if (!GetCurSysTime(report.p2i_gssj)) return false;
  const bool isType40 = FLoginUserInfo.MedicalOrgType == "40";
  report.p2i_yybs = "VOSB";
  report.p2i_sjbbs = "103";
  report.p2i_ywlx = "10301";
  report.p2i_dlyhdw = isType40 ? "02" : "01";
  report.p2i_sbkh = report.p1i_ickh;
  report.p2i_zjhm = report.p1i_gmsfhm;
  report.p2i_zt = "06";
  report.p2i_gsfs = isType40 ? "1" : "2";
  report.p2i_dlwdbh = FLoginUserInfo.HospitalNo;
  report.p2i_dlyhmc = FLoginUserInfo.HospitalName;
  return true;
}

bool TdmIntfCenter::ReportLossCard(Report report) {
  if (!PrepareReportLossCardRequestParams(report)) return false;
  const std::wstring request = GetReportLossCardRequestXMLString(report);
  const auto proxy = GetSiCardJBLSGSService();
  if (!proxy) return false;
  try {
    report.p2o_response_xml = Narrow(proxy->Call(JBLSGSPortType::jblsgsqq, {request}));
  } catch (const std::exception& failure) {
    return Fail(std::string("调用社保卡务系统【社保卡临时挂失申请】接口功能时发生异常！") + failure.what());
  }
  ParseReportLossCardResponseParams(report);
  // The authority has acted by now, whatever becomes of the record.
  if (FIntfCenter_cxjb) BestEffort([&] { FIntfCenter_cxjb->SaveReportLossCardLog(report); });
  SetErrorMessage(report.p2o_ccxx);
  return report.p1o_fhz == "1";
}

}  // namespace tavu
