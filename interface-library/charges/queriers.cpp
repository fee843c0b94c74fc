#include "charges/queriers.h"

namespace tavu {
namespace {

constexpr QueryColumn kChargeColumns[] = {
    {"CO", 6},        // record number
    {"AKB020", 20},   // service institution number
    {"AKC190", 20},   // inpatient (outpatient) number
    {"AKC220", 20},   // prescription number
    {"AKC584", 20},   // charge sequence number (unique within one admission)
    {"AKC222", 20},   // charge item code
    {"AKC515", 20},   // hospital's internal code
    {"AKC221", 20},   // prescription date
    {"AAE040", 20},   // settlement date
    {"AKA063", 20},   // charge category
    {"AKC223", 100},  // charge item name
    {"AKA065", 20},   // charge item grade
    {"AKC225", 20},   // unit price
    {"AKC226", 20},   // quantity
    {"AKC227", 20},   // amount
    {"AKC228", 20},   // self-paid amount
    {"AKA070", 50},   // dosage form
    {"AKA071", 20},   // dose per use
    {"AKA072", 20},   // frequency of use
    {"AKA073", 100},  // usage
    {"AKA074", 100},  // specification
    {"AKA067", 20},   // unit
    {"AKC229", 20},   // days of execution
    {"AAE013", 200},  // remark
    {"PCH", 20},      // upload batch number
};

constexpr QueryColumn kSettlementColumns[] = {
    {"CO", 6},        // record number
    {"AKC190", 20},   // visit record number
    {"AKC021", 6},    // person category
    {"AAC001", 20},   // personal number
    {"AAC002", 20},   // identity card number
    {"AAC003", 20},   // name
    {"AAC004", 6},    // sex
    {"AAB001", 20},   // employer number
    {"AAB004", 150},  // employer name
    {"AKC192", 20},   // admission date
    {"AKC193", 100},  // admission diagnosis
    {"AKC194", 20},   // discharge date
    {"AKC195", 6},    // condition at discharge
    {"AKC196", 100},  // discharge diagnosis
    {"AKC580", 40},   // ward
    {"AKC581", 18},   // bed number
    {"AKC582", 20},   // hospital inpatient number
    {"AAE072", 20},   // settlement document number
    {"AAE040", 20},   // settlement time
    {"AKA162", 10},   // payment ratio
    {"AKC264", 20},   // total amount
    {"AKC260", 20},   // amount due from the pooled fund
    {"AKC270", 20},   // amount actually paid by the pooled fund
    {"AKC261", 20},   // personal self-paid amount
    {"AKC262", 20},   // amount paid from the personal account
    {"AKC269", 20},   // civil-servant subsidy
    {"AKC271", 20},   // civil-servant inpatient allowance
    {"AKC256", 20},   // deductible threshold
    {"AKC257", 20},   // tiered self-paid amount
    {"AKC263", 20},   // self-paid for special examinations and treatments
    {"AKC265", 20},   // self-paid outside basic insurance
    {"AKC268", 20},   // self-paid for blood products
    {"AKC241", 20},   // inpatient stays so far this year
    {"AKC242", 20},   // count within this stay
    {"AKC560", 20},   // handover business number
    {"AKC561", 20},   // handover business flag
};

}  // namespace

std::span<const QueryColumn> TdmUploadedInHospChargeListQuerier::Columns() const { return kChargeColumns; }

std::string TdmUploadedInHospChargeListQuerier::Condition(const TQueryConditionParam& condition) const {
  return " and b.aaz217 = " + condition.ConditionParam1;
}

std::span<const QueryColumn> TdmInHospFeeSettlementListQuerier::Columns() const { return kSettlementColumns; }

std::string TdmInHospFeeSettlementListQuerier::Condition(const TQueryConditionParam& condition) const {
  return " and c.bae001 = '" + condition.Region + "' and e.aaz107 = " + condition.ConditionParam3 +
         " and (to_number(substr(to_char(a.ake010),1,8)) between to_number(" + condition.ConditionParam1 +
         ") and to_number(" + condition.ConditionParam2 + "))";
}

}  // namespace tavu
