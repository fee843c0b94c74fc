// SQL that runs on the application server. A reply is either rows of data or a status that says why there are none.
#include <algorithm>
#include <ranges>

#include "center/intf_center.h"
#include "common/delimited_text.h"
#include "common/sys_routines.h"
#include "platform/text.h"
#include "services/employee_service.h"

namespace tavu {
namespace {

bool IsStatusName(std::wstring_view name) { return LocalName(name) == L"PO_FHZ" || LocalName(name) == L"PO_MSG"; }

bool HoldsStatus(const XmlElement& element) {
  return IsStatusName(element.name) || std::ranges::any_of(element.attributes | std::views::keys, IsStatusName) ||
         std::ranges::any_of(element.children, HoldsStatus);
}

bool IsStatusReply(std::wstring_view reply) {
  // Looking for the names first spares a page of data from being parsed twice.
  const auto has = [&](std::wstring_view name) { return reply.find(name) != std::wstring_view::npos; };
  return (has(L"PO_FHZ") || has(L"PO_MSG")) && HoldsStatus(ParseXml(reply).root);
}

// A row of empty columns, whose names are guessed from what stands between "select " and "from". Hosts have shaped
// their queries around how crude the guess is.
std::optional<std::wstring> BuildEmptySQLResultXMLText(std::string_view sql) {
  constexpr size_t kKeywordLength = 7;
  const std::string rest = UpperCase(sql).erase(0, kKeywordLength);
  const size_t from = Find(rest, "FROM");
  const std::string columnList = from == std::string::npos ? "" : Trim(rest.substr(0, from));
  if (columnList == "*") return std::nullopt;
  TKeyValueArray columns;
  for (const std::string& item : SplitDelimitedText(columnList, ',', Blanks::kEndAField)) {
    columns.push_back({Trim(item), ""});
  }
  return TSysRoutines::MapKeyValueArrayToXml(columns);
}

}  // namespace

std::string TdmIntfCenter::QuotedForSql(In value) { return ReplaceAll(value, "'", "''"); }

bool TdmIntfCenter::CheckSqlNumber(In value, In label) {
  return IsDigits(value) || Fail(std::string(label) + "必须由数字组成，所传值无效：" + std::string(value));
}

// Nothing when no request went out. Throws when the remote call fails.
std::optional<std::wstring> TdmIntfCenter::SendSql(In aSqlText) {
  if (Trim(aSqlText).empty()) {
    SetErrorMessage("未传入SQL语句内容，无法执行SQL查询！");
    return std::nullopt;
  }
  const auto proxy = GetTavuZgybService();
  if (!proxy) return std::nullopt;
  return proxy->Call(TavuZgybService::querySQL, WithCredentials(TavuZgybService::querySQL, {aSqlText}));
}

// False for a status without elements, which leaves the last error as it was.
bool TdmIntfCenter::TakeStatusMessage(std::wstring_view reply) {
  TKeyValueArray status = TSysRoutines::MapXmlToKeyValueArray(reply);
  for (TKeyValue& pair : status) pair.Name = Narrow(LocalName(Widen(pair.Name)));
  if (!status.empty()) SetErrorMessage(TSysRoutines::GetKeyValue(status, "PO_MSG"));
  return !status.empty();
}

bool TdmIntfCenter::QuerySQL(In aSqlText) {
  std::optional<std::wstring> result;
  try {
    result = SendSql(aSqlText);
  } catch (const std::exception& failure) {
    SetErrorMessage(std::string("调用服务器执行SQL查询语句发生失败：\r") + failure.what());
    TSysRoutines::ErrorMessage(FErrorMessage);
  }
  if (result && IsStatusReply(*result)) {
    const bool isEmptyResult = TakeStatusMessage(*result) && Contains(FErrorMessage, "结果集为空");
    result = isEmptyResult ? BuildEmptySQLResultXMLText(aSqlText) : std::nullopt;
  }
  return result &&
         TSysRoutines::SaveToXmlFile(*this, Narrow(*result), TSysRoutines::GetAppPath() + L"\\tmpQuerySQLResult.xml");
}

bool TdmIntfCenter::MyQuerySQL_MoreValue(In aSqlText, std::wstring& aQueryResultXML) {
  aQueryResultXML.clear();
  std::optional<std::wstring> reply = SendSql(aSqlText);
  if (!reply) return false;
  if (IsStatusReply(*reply)) {
    TakeStatusMessage(*reply);
    return false;
  }
  aQueryResultXML = std::move(*reply);
  return true;
}

bool TdmIntfCenter::QueryFirstRow(In aSqlText, TKeyValueArray& row) {
  std::wstring rows;
  if (!MyQuerySQL_MoreValue(aSqlText, rows)) return false;
  row = TSysRoutines::MapSimpleQryResultXmlToKeyValueArray(rows);
  return true;
}

bool TdmIntfCenter::MyQuerySQL_OneValue(In aSqlText, In aQueryColName, std::string& aQueryValue) {
  TKeyValueArray row;
  const bool answered = QueryFirstRow(aSqlText, row);
  aQueryValue = TSysRoutines::GetKeyValue(row, aQueryColName);
  return answered;
}

bool TdmIntfCenter::MyQuerySQL_OneValue(In aSqlText, std::string& aQueryValue) {
  TKeyValueArray row;
  const bool answered = QueryFirstRow(aSqlText, row);
  aQueryValue = row.empty() ? "" : row.front().Value;
  return answered;
}

bool TdmIntfCenter::GetCurSysTime(std::string& ACurSysTime) {
  return MyQuerySQL_OneValue("select to_char(sysdate, 'yyyy-mm-dd hh24:mi:ss') CurSysTime from dual", ACurSysTime);
}

}  // namespace tavu
