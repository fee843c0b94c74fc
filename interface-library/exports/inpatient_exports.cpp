// Insured persons and the registration of their stays.
#include "tavu.h"

#include "exports/business_export.h"

using namespace tavu;

int __stdcall hqgrjbzl(const char* pi_sfbz, const char* pi_crbz, const char* Pi_xzqh, char* po_grshbzh, char* po_xm,
                       char* po_xb, char* po_csny, char* po_zglb, char* po_lxdz, char* po_lxdh, char* po_sfzh,
                       char* po_sznl, char* po_dwmc, char* po_cbzt, char* po_grzhye, char* po_ybtszt, char* po_ybbxztsm,
                       char* po_fhz, char* po_msg) {
  const BusinessExport call{.name = "hqgrjbzl", .region = Pi_xzqh, .codes = {.failure = 2, .success = 1}};
  return call.Run({po_fhz, po_msg}, [&] {
    TPersonInfoOutParam person;
    if (!dmIntfCenter->GetPersonInfo(Text(pi_sfbz), Text(pi_crbz), person)) return false;
    Put(po_grshbzh, person.PersonNo);
    Put(po_xm, person.PersonName);
    Put(po_xb, person.Sex);
    Put(po_csny, person.Birthday);
    Put(po_zglb, person.PersonLabel);
    Put(po_lxdz, person.LinkAddress);
    Put(po_lxdh, person.LinkPhone);
    Put(po_sfzh, person.IDCardNO);
    Put(po_sznl, person.FactAge);
    Put(po_dwmc, person.UnitName);
    Put(po_cbzt, person.JoinHIState);
    Put(po_grzhye, person.HIAcctBalance);
    Put(po_ybtszt, person.ybtszt);
    Put(po_ybbxztsm, person.ybbxztsm);
    return true;
  });
}

int __stdcall zydj_new(const char* pi_sfbz, const char* pi_crbz, const char* pi_xzqh, const char* /*pi_yybh*/,
                       const char* pi_yllb, const char* pi_ryrq, const char* pi_icd10, const char* pi_icd10_2,
                       const char* pi_icd10_3, const char* pi_ryzd, const char* pi_zybq, const char* pi_cwh,
                       const char* pi_yyzyh, const char* pi_jbr, char* po_zyh, char* po_spbh, char* po_bnyzycs,
                       char* po_bntcyzfje, char* po_bntckzfje, char* po_fhz, char* po_msg, const char* pi_jzlb) {
  const BusinessExport call{.name = "zydj", .region = pi_xzqh, .codes = {.failure = 2, .success = 1}};
  return call.Run({po_fhz, po_msg}, [&] {
    TInHospitalRegInfoOutParam stay;
    if (!dmIntfCenter->RegisterInHospital(Text(pi_xzqh), Text(pi_sfbz), Text(pi_crbz), Login().HospitalNo,
                                          Text(pi_yllb), Text(pi_ryrq), Text(pi_icd10), Text(pi_icd10_2),
                                          Text(pi_icd10_3), Text(pi_ryzd), Text(pi_zybq), Text(pi_cwh), Text(pi_yyzyh),
                                          Text(pi_jzlb), Text(pi_jbr), stay)) {
      return false;
    }
    Put(po_zyh, stay.SIInHospRegNo);
    Put(po_spbh, stay.SIInHospRegAuditNo);
    Put(po_bnyzycs, stay.ThisYearHasInHospCount);
    Put(po_bntcyzfje, stay.ThisYearHadFoundPayMoney);
    Put(po_bntckzfje, stay.ThisYearCanFoundPayMoney);
    return true;
  });
}

int __stdcall zydj(const char* pi_sfbz, const char* pi_crbz, const char* pi_xzqh, const char* /*pi_yybh*/,
                   const char* pi_yllb, const char* pi_ryrq, const char* pi_icd10, const char* pi_icd10_2,
                   const char* pi_icd10_3, const char* pi_ryzd, const char* pi_zybq, const char* pi_cwh,
                   const char* pi_yyzyh, const char* pi_jbr, char* po_zyh, char* po_spbh, char* po_bnyzycs,
                   char* po_bntcyzfje, char* po_bntckzfje, char* po_fhz, char* po_msg) {
  return zydj_new(pi_sfbz, pi_crbz, pi_xzqh, nullptr, pi_yllb, pi_ryrq, pi_icd10, pi_icd10_2, pi_icd10_3, pi_ryzd,
                  pi_zybq, pi_cwh, pi_yyzyh, pi_jbr, po_zyh, po_spbh, po_bnyzycs, po_bntcyzfje, po_bntckzfje, po_fhz,
                  po_msg, nullptr);
}

int __stdcall zyzlxgall(const char* /*pi_fwjgh*/, const char* pi_zyh, const char* pi_xzqh, const char* pi_ryrq,
                        const char* pi_icd10, const char* pi_icd10_2, const char* pi_icd10_3, const char* pi_ryzd,
                        const char* pi_zybq, const char* pi_cwh, const char* pi_yyzyh, char* po_fhz, char* po_msg) {
  const BusinessExport call{.name = "zyzlxgall", .region = pi_xzqh, .codes = {.failure = 2, .success = 1}};
  return call.Run({po_fhz, po_msg}, [&] {
    return dmIntfCenter->ModifyInHospitalRegInfo(Login().HospitalNo, Text(pi_zyh), Text(pi_ryrq), Text(pi_icd10),
                                                 Text(pi_icd10_2), Text(pi_icd10_3), Text(pi_ryzd), Text(pi_zybq),
                                                 Text(pi_cwh), Text(pi_yyzyh));
  });
}

int __stdcall zhuanYuanDj(const char* pi_zydjXml, char* po_bae007, char* po_fhz, char* po_msg) {
  return PassThroughExport("zhuanYuanDj").Run({po_fhz, po_msg}, [&] {
    return dmIntfCenter->FntBiz_zhuanYuanDj(Text(pi_zydjXml), po_bae007);
  });
}
