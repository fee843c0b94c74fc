// What the interface center offers the layers below it. The center outlives every user of these interfaces.
#pragma once

#include <string>
#include <string_view>

#include "records/login.h"

namespace tavu {

// The lists whose base SQL the server supplies.
enum TBizQueryType { bqtUploadedInHospChargeList, bqtInHospFeeSettlementList };

// The last error: one text, in which an operation that answers false leaves its reason.
class ICenterMessage {
 public:
  virtual std::string GetErrorMessage() const = 0;
  virtual void SetErrorMessage(std::string_view Value) = 0;

  // For `return Fail("why");`.
  bool Fail(std::string_view reason) {
    SetErrorMessage(reason);
    return false;
  }

 protected:
  ~ICenterMessage() = default;
};

// For the residents' module.
class IIntfCenter2 : public ICenterMessage {
 public:
  // The version of the host's executable.
  virtual std::string GetVersionInfo() = 0;
  virtual const TLoginUserInfo& GetLoginUserInfo() const = 0;
  virtual std::string GetAppServerIP() const = 0;
  virtual std::string GetAppServerPort() const = 0;

 protected:
  ~IIntfCenter2() = default;
};

// SQL on the application server, for the queriers.
class IIntfCenter {
 public:
  // Saves the result as tmpQuerySQLResult.xml.
  virtual bool QuerySQL(std::string_view aSqlText) = 0;

  // A column of the first row. Throws when the remote call fails.
  virtual bool MyQuerySQL_OneValue(std::string_view aSqlText, std::string_view aQueryColName,
                                   std::string& aQueryValue) = 0;

  // All rows, unparsed. Throws when the remote call fails.
  virtual bool MyQuerySQL_MoreValue(std::string_view aSqlText, std::wstring& aQueryResultXML) = 0;

  virtual bool GetBizQuerySql(TBizQueryType ABizQueryType, std::string& ASql) = 0;

 protected:
  ~IIntfCenter() = default;
};

}  // namespace tavu
