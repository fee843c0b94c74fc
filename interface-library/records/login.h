// Who is logged in.
#pragma once

#include <string>
#include <string_view>

namespace tavu {

struct TLoginUserInfo {
  std::string Region;        // the region in which business calls are made
  std::string UserNo;        // the operator's login id, as entered
  std::string UserName;      // the operator's name
  std::string UserPassword;  // as entered; sent with every remote call
  std::string userbh;        // the operator's code
  std::string HospitalNo;    // the organisation's number
  std::string HospitalName;  // the organisation's name
  bool IsNewServer = true;   // every region is on the new server
  std::wstring Base64Cert;   // the certificate: sent with every call, and empty because requests are not signed
  std::wstring CertHash;     // its hash
  bool HasPassServerAuthentic = false;  // the server has accepted it
  std::string HospitalNo_Old;           // the organisation's number in the earlier system
  std::string Userbh_Old;               // the operator's code in the earlier system
  std::string LicencedLoginRegions;     // where the organisation may log in, joined by commas; set by a connect only
  std::string DefaultLoginRegion;       // the operator's default region
  std::string LoginID;                  // the same as UserNo
  std::string MedicalOrgType;           // the organisation's type code

  bool IsLicencedFor(std::string_view region) const {
    return !region.empty() &&
           ("," + LicencedLoginRegions + ",").find("," + std::string(region) + ",") != std::string::npos;
  }
};

// The reply to a login.
struct THisLoginInfoOutParam {
  std::string orgid;        // the organisation's number
  std::string orgid_old;    // its number in the earlier system
  std::string orgname;      // its name
  std::string userbh;       // the operator's code
  std::string userbh_old;   // the operator's code in the earlier system
  std::string opername;     // the operator's name
  std::string xxtbz;        // a flag of the organisation, passed on to the host
  std::string xtjgdm;       // the operator's default region
  std::wstring Base64Cert;  // never filled
};

}  // namespace tavu
