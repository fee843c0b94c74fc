// The two lists that hosts can ask for.
#pragma once

#include "charges/paged_query.h"

namespace tavu {

// The charges uploaded for a visit. ConditionParam1 is its record number.
class TdmUploadedInHospChargeListQuerier : public TdmQueryDataToXMLFileBasic {
 public:
  using TdmQueryDataToXMLFileBasic::TdmQueryDataToXMLFileBasic;

 private:
  TBizQueryType GetBizQueryType() const override { return bqtUploadedInHospChargeList; }
  std::span<const QueryColumn> Columns() const override;
  std::string Condition(const TQueryConditionParam& condition) const override;
};

// The settlements in Region from the day ConditionParam1 to the day ConditionParam2, of institution ConditionParam3.
class TdmInHospFeeSettlementListQuerier : public TdmQueryDataToXMLFileBasic {
 public:
  using TdmQueryDataToXMLFileBasic::TdmQueryDataToXMLFileBasic;

 private:
  TBizQueryType GetBizQueryType() const override { return bqtInHospFeeSettlementList; }
  std::span<const QueryColumn> Columns() const override;
  std::string Condition(const TQueryConditionParam& condition) const override;
};

}  // namespace tavu
