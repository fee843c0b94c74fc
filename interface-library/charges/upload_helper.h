// Reads and checks the file in which the host lists a visit's charges.
#pragma once

#include <string>
#include <string_view>

#include "charges/charge.h"
#include "platform/xml.h"
#include "records/center_interfaces.h"

namespace tavu {

class TInpatientChargeUploadHelper {
 public:
  // A charge that still carries the organisation's old number gets the new one.
  TInpatientChargeUploadHelper(ICenterMessage& AOwner, std::string AServiceOrgCode_Old,
                               std::string AServiceOrgCode_New);

  // True when the file has charges and every one passes the checks. Throws for a file that is not XML.
  bool LoadChargeList(std::string_view aInHospRegID, const std::wstring& aChargeXMLFile);

  const TChargeArray& ChargeAryList() const { return FChargeArray; }

 private:
  TCharge ReadCharge(const XmlElement& row) const;
  void SetChargeItem(TCharge& aCharge, const XmlElement& aItem) const;
  bool ValidateCharge(const TCharge& aCharge);

  std::string FServiceOrgCode_Old;
  std::string FServiceOrgCode_New;
  ICenterMessage& FCenterMessage;
  std::string FUploadChargeFile;
  std::string FInHospRegID;
  TChargeArray FChargeArray;
};

}  // namespace tavu
