// The two requests about a card that the residents' module builds itself.
#include "common/exchange_files.h"
#include "common/sys_routines.h"
#include "platform/xml_file.h"
#include "residents/residents_module.h"

namespace tavu {
namespace {

using Report = TSiCardLossReportParams;
constexpr FieldElement<Report> kReportElements[] = {
    {&Report::p1i_ickh, "p1i_ickh"},       {&Report::p1i_grbh, "p1i_grbh"},
    {&Report::p1i_gmsfhm, "p1i_gmsfhm"},   {&Report::p1i_sbr, "p1i_sbr"},
    {&Report::p1i_sbrsfhm, "p1i_sbrsfhm"}, {&Report::p1i_jbr, "p1i_jbr"},
    {&Report::p1i_yjjg, "p1i_yjjg"},       {&Report::p1i_bz, "p1i_bz"},
    {&Report::p1o_fhz, "p1o_fhz"},         {&Report::p1o_msg, "p1o_msg"},
    {&Report::p2i_yybs, "p2i_yybs"},       {&Report::p2i_sjbbs, "p2i_sjbbs"},
    {&Report::p2i_ywlx, "p2i_ywlx"},       {&Report::p2i_dlyhdw, "p2i_dlyhdw"},
    {&Report::p2i_sbkh, "p2i_sbkh"},       {&Report::p2i_zjhm, "p2i_zjhm"},
    {&Report::p2i_zt, "p2i_zt"},           {&Report::p2i_gsfs, "p2i_gsfs"},
    {&Report::p2i_gssj, "p2i_gssj"},       {&Report::p2i_dlwdbh, "p2i_dlwdbh"},
    {&Report::p2i_dlyhmc, "p2i_dlyhmc"},   {&Report::p2o_cljg, "p2o_cljg"},
    {&Report::p2o_ccxx, "p2o_ccxx"},       {&Report::p2o_response_xml, "p2o_response_xml"},
};

}  // namespace

bool TdmIntfCenter_cxjb::ReadCardInfo(const TReadCardInfoOutParam& aCardInfo) {
  const auto reply = ExecuteServiceFunction(
      "CXJB001", TSysRoutines::MapKeyValueArrayToXml({{"PI_SFBZ", aCardInfo.Sfzhm}, {"PI_CRBZ", "1"}}));
  if (!reply) {
    return FailWithErrorReply("根据社保卡上的身份证号从系统查询参保人基本资料信息时发生失败：\r" +
                              FIntfCenter.GetErrorMessage());
  }
  if (!DeleteResponseParamsXmlFile()) return false;
  XmlDocument holder = ParseXml(*reply);
  if (holder.root.name != L"ROW")
    return FailWithErrorReply("未能在返回值XML文档中正确写入社保卡号，造成读卡操作发生失败！");
  holder.root.Add("PO_CARDID", aCardInfo.CardID);
  SaveXml(ResponseFilePath(), holder);
  return true;
}

bool TdmIntfCenter_cxjb::SaveReportLossCardLog(const TSiCardLossReportParams& ArecLossReportParams) {
  XmlDocument request{kUtf8Declaration, {.name = L"ROW"}};
  AddFields(request.root, ArecLossReportParams, kReportElements);
  ReplaceNonXmlCharacters(request.root);
  const auto reply = ExecuteServiceFunction("KWGL001", XmlText(request));
  if (!reply) return FailWithErrorReply();
  const TKeyValueArray answer = TSysRoutines::MapXmlToKeyValueArray(*reply);
  return TSysRoutines::GetKeyValue(answer, "po_fhz") == "1" ||
         FIntfCenter.Fail(TSysRoutines::GetKeyValue(answer, "po_msg"));
}

}  // namespace tavu
