#include "charges/paged_query.h"

#include <algorithm>

#include "common/number.h"
#include "platform/text.h"
#include "platform/win32.h"
#include "platform/xml_file.h"

namespace tavu {
namespace {

constexpr long long kRowsPerPage = 30;

}  // namespace

bool TdmQueryDataToXMLFileBasic::Execute(const TQueryConditionParam& AConditionParam,
                                         const std::wstring& ASaveToXMLFile) {
  if (!FIntfCenter.GetBizQuerySql(GetBizQueryType(), FInitQuerySQL)) return false;
  FInitQuerySQL += Condition(AConditionParam);
  DoQuery(BeforeQuery());
  SaveQueryResultToXMLFile(ASaveToXMLFile);
  return true;
}

int TdmQueryDataToXMLFileBasic::BeforeQuery() {
  std::string count;
  if (!FIntfCenter.MyQuerySQL_OneValue("select count(1) REC_CNT from (" + FInitQuerySQL + ")", "REC_CNT", count)) {
    throw Failure(FCenterMessage.GetErrorMessage());
  }
  const auto RecordCount = ParseInteger(count);
  if (!RecordCount) throw Failure("查询所得的记录数“" + count + "”不是有效的整数");
  return *RecordCount;
}

void TdmQueryDataToXMLFileBasic::DoQuery(int RecordCount) {
  for (long long first = 1; first <= RecordCount; first += kRowsPerPage) {
    const long long last = std::min<long long>(first + kRowsPerPage - 1, RecordCount);
    const std::string sql = "select * from (" + FInitQuerySQL + ") where co >= " + std::to_string(first) +
                            " and co <= " + std::to_string(last);
    std::wstring page;
    if (!FIntfCenter.MyQuerySQL_MoreValue(sql, page)) throw Failure(FCenterMessage.GetErrorMessage());
    LoadQueryResultIntoDataSet(page);
  }
  if (std::ssize(cdsMain) < RecordCount) {
    throw Failure("查询结果不完整：应有" + std::to_string(RecordCount) + "条记录，实际只收到" +
                  std::to_string(cdsMain.size()) + "条，请重新查询！");
  }
}

void TdmQueryDataToXMLFileBasic::LoadQueryResultIntoDataSet(std::wstring_view AResultXML) {
  const std::span<const QueryColumn> columns = Columns();
  const std::vector<XmlElement> rows = ParseXml(AResultXML).root.children;
  auto row = std::ranges::find_if(rows, [](const XmlElement& element) { return SameText(element.Name(), "ROW"); });
  if (row == rows.end() && !rows.empty()) throw Failure("查询结果中没有ROW元素");
  for (; row != rows.end(); ++row) {
    if (row->children.empty()) throw Failure("查询结果中有不含任何字段的记录");
    std::vector<std::string>& record = cdsMain.emplace_back(columns.size());
    for (const XmlElement& field : row->children) {
      const std::string name = field.Name();
      const auto column = std::ranges::find_if(columns, [&](const QueryColumn& c) { return SameText(c.name, name); });
      if (column == columns.end()) throw Failure("查询结果中有未知的字段：" + name);
      record[column - columns.begin()] = CutAtCharacter(field.Value(), column->size);
    }
  }
}

void TdmQueryDataToXMLFileBasic::SaveQueryResultToXMLFile(const std::wstring& ASaveToXMLFile) {
  // By CO as text, so that 10 comes before 9. Hosts have always had them in this order.
  std::ranges::stable_sort(cdsMain, [](const auto& a, const auto& b) { return a.front() < b.front(); });

  const std::span<const QueryColumn> columns = Columns();
  XmlDocument file{kGbkDeclaration, {.name = L"ROWDATA"}};
  for (const std::vector<std::string>& record : cdsMain) {
    XmlElement& row = file.root.Add("ROW");
    row.children.reserve(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) row.Add(columns[i].name, record[i]);
  }
  cdsMain.clear();
  SaveXml(ASaveToXMLFile, file);
}

}  // namespace tavu
