// The charges of an inpatient stay.
#pragma once

#include <string>
#include <vector>

#include "records/key_value.h"

namespace tavu {

struct TCharge {
  std::string RowNo;            // the charge's number within the file
  std::string ServiceOrgCode;   // the institution's number
  std::string InHospRegID;      // the visit's record number
  std::string RecipeNo;         // prescription number
  std::string ChargeSeqNo;      // sequence number, unique within the visit
  std::string ChargeCode;       // the scheme's code for the item
  std::string ChargeCode_Hosp;  // the hospital's own code for it
  std::string RecipeDate;       // prescription date
  std::string SettlementDate;
  std::string ChargeType;   // category
  std::string ChargeLevel;  // the item's grade
  std::string ChargeName;
  std::string ChargePrice;     // unit price
  std::string ChargeQuantity;  // negative for a reversal
  std::string ChargeMoney;     // amount
  std::string SelfPayMoney;    // what the patient pays
  std::string DoseType;        // dosage form
  std::string PerDosage;       // dose per use
  std::string UseFrequence;
  std::string UsageDesc;
  std::string Specification;
  std::string Units;
  std::string PerformDays;  // days of execution
  std::string Note;
};

using TChargeArray = std::vector<TCharge>;

// The elements of a charge, in the order in which they are uploaded.
inline constexpr FieldElement<TCharge> kChargeElements[] = {
    {&TCharge::RowNo, "CO"},
    {&TCharge::ServiceOrgCode, "AKB020"},
    {&TCharge::InHospRegID, "AKC190"},
    {&TCharge::RecipeNo, "AKC220"},
    {&TCharge::ChargeSeqNo, "AKC584"},
    {&TCharge::ChargeCode, "AKC222"},
    {&TCharge::ChargeCode_Hosp, "AKC515"},
    {&TCharge::RecipeDate, "AKC221"},
    {&TCharge::SettlementDate, "AAE040"},
    {&TCharge::ChargeType, "AKA063"},
    {&TCharge::ChargeName, "AKC223"},
    {&TCharge::ChargeLevel, "AKA065"},
    {&TCharge::ChargePrice, "AKC225"},
    {&TCharge::ChargeQuantity, "AKC226"},
    {&TCharge::ChargeMoney, "AKC227"},
    {&TCharge::SelfPayMoney, "AKC228"},
    {&TCharge::DoseType, "AKA070"},
    {&TCharge::PerDosage, "AKA071"},
    {&TCharge::UseFrequence, "AKA072"},
    {&TCharge::UsageDesc, "AKA073"},
    {&TCharge::Specification, "AKA074"},
    {&TCharge::Units, "AKA067"},
    {&TCharge::PerformDays, "AKC229"},
    {&TCharge::Note, "AAE013"},
};

}  // namespace tavu
