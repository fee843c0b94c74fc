// Replies of the employee service about a person and an inpatient stay. Amounts stay the server's text.
#pragma once

#include <string>

namespace tavu {

struct TPersonInfoOutParam {
  std::string PersonNo;  // social-security number
  std::string IDCardNO;  // citizen identity number
  std::string PersonName;
  std::string Sex;
  std::string Birthday;
  std::string PersonLabel;    // category of employee
  std::string LinkAddress;    // contact address
  std::string LinkPhone;      // contact telephone
  std::string FactAge;        // age in full years
  std::string UnitName;       // employer
  std::string JoinHIState;    // state of enrolment
  std::string HIAcctBalance;  // balance of the personal account
  std::string ybtszt;         // special insurance state
  std::string ybbxztsm;       // explanation of the reimbursement state
};

struct TInHospitalRegInfoOutParam {
  std::string SIInHospRegNo;             // the scheme's number for the stay
  std::string SIInHospRegAuditNo;        // approval number
  std::string ThisYearHasInHospCount;    // stays so far this year
  std::string ThisYearHadFoundPayMoney;  // paid by the pooled fund this year
  std::string ThisYearCanFoundPayMoney;  // what the pooled fund can still pay this year
};

struct TInHospSettlementOutParam_new {
  std::string InHospSettlementBillNo;  // settlement bill number
  std::string InHospTotalMoney;        // total of the fees
  std::string FoundPayMoney;           // paid by the pooled fund
  std::string ServantMoney_BT;         // civil-servant subsidy
  std::string ServantMoney_BZ;         // civil-servant supplement
  std::string CashPayMoney;            // paid in cash
  std::string AcctPayMoney;            // paid from the personal account
  std::string StartPointMoney;         // deductible
  std::string SettlementDate;
  std::string new_bczf;  // supplementary payment
  std::string new_zxjj;  // special fund
  std::string new_qtzf;  // other payments
  std::string new_bz;    // remark
};

}  // namespace tavu
