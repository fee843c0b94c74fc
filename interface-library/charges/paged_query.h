// Fetches a list from the server page by page and writes it to a result file.
//
// The server supplies the list's base SQL. It ends in a where-condition, and numbers its rows from 1 in a column CO.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/center_interfaces.h"

namespace tavu {

// The arguments of one query. They are pasted into SQL, so the caller has checked or quoted them.
struct TQueryConditionParam {
  std::string Region;
  std::string ConditionParam1;
  std::string ConditionParam2;
  std::string ConditionParam3;
};

struct QueryColumn {
  std::string_view name;
  size_t size;  // in bytes; a longer value is cut
};

class TdmQueryDataToXMLFileBasic {
 public:
  TdmQueryDataToXMLFileBasic(IIntfCenter& IntfCenter, ICenterMessage& CenterMessage)
      : FIntfCenter(IntfCenter), FCenterMessage(CenterMessage) {}
  virtual ~TdmQueryDataToXMLFileBasic() = default;

  // False when the server does not give the base SQL; later failures throw. Either way an older file stays whole.
  bool Execute(const TQueryConditionParam& AConditionParam, const std::wstring& ASaveToXMLFile);

 private:
  virtual TBizQueryType GetBizQueryType() const = 0;

  // In the order of the result file, CO first.
  virtual std::span<const QueryColumn> Columns() const = 0;

  // What is appended to the base SQL.
  virtual std::string Condition(const TQueryConditionParam& condition) const = 0;

  // Counts the rows.
  int BeforeQuery();
  void DoQuery(int RecordCount);
  void LoadQueryResultIntoDataSet(std::wstring_view AResultXML);
  void SaveQueryResultToXMLFile(const std::wstring& ASaveToXMLFile);

  IIntfCenter& FIntfCenter;
  ICenterMessage& FCenterMessage;
  std::string FInitQuerySQL;
  std::vector<std::vector<std::string>> cdsMain;  // the rows, each with a value for every column
};

}  // namespace tavu
