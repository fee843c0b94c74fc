// The charges of a stay, and lists and summaries of them.
#include "tavu.h"

#include "exports/business_export.h"

using namespace tavu;

int __stdcall xmlcfmxcs(const char* pi_jzjlh, const char* pi_xzqh, char* po_pch, char* po_fhz, char* po_msg) {
  const BusinessExport call{.name = "xmlcfmxcs", .region = pi_xzqh, .codes = {.failure = 2, .success = 1}};
  return call.Run({po_fhz, po_msg}, [&] { return dmIntfCenter->UploadInHospChargeList(Text(pi_jzjlh), po_pch); });
}

int __stdcall fypcxxcx(const char* pi_jzjlh, const char* pi_xzqh, char* po_pch, char* po_fhz, char* po_msg) {
  const BusinessExport call{.name = "fypcxxcx", .region = pi_xzqh, .codes = {.failure = 2, .success = 0}};
  return call.Run({po_fhz, po_msg}, [&] { return dmIntfCenter->QueryInHospFeeUploadSeqNos(Text(pi_jzjlh), po_pch); });
}

int __stdcall fypcxxqr(const char* pi_jzjlh, const char* pi_xzqh, const char* pi_pch, const char* Pi_qrlx,
                       const char* pi_jbr, char* po_fhz, char* po_msg) {
  const BusinessExport call{
      .name = "fypcxxqr", .region = pi_xzqh, .codes = {.failure = 2, .success = 0}, .successText = SuccessText::kEmpty};
  return call.Run({po_fhz, po_msg}, [&] {
    return dmIntfCenter->AffirmUploadedInHospChargeInfo(Text(pi_jzjlh), Text(pi_pch), Text(Pi_qrlx), Text(pi_jbr));
  });
}

int __stdcall cfmxplsc(const char* pi_jzjlh, const char* pi_pch, const char* pi_xzqh, char* po_fhz, char* po_msg) {
  const BusinessExport call{.name = "cfmxplsc",
                            .region = pi_xzqh,
                            .codes = {.failure = 2, .success = 1},
                            .successText = SuccessText::kStandardAndServers};
  return call.Run({po_fhz, po_msg},
                  [&] { return dmIntfCenter->DeleteUploadedInHostCharge(Text(pi_jzjlh), Text(pi_pch)); });
}

int __stdcall xmlycscfmxcx(const char* pi_jzjlh, const char* pi_xzqh, char* po_fhz, char* po_msg) {
  const BusinessExport call{
      .name = "xmlycscfmxcx", .region = pi_xzqh, .codes = {.failure = 2, .success = 0, .failedCall = -1}};
  return call.Run({po_fhz, po_msg},
                  [&] { return dmIntfCenter->QueryUploadedInHospChargeList(Text(pi_xzqh), Text(pi_jzjlh)); });
}

int __stdcall xmljsxxcx(const char* pi_jsksrq, const char* pi_jszzrq, const char* pi_xzqh, char* po_fhz, char* po_msg) {
  const BusinessExport call{.name = "xmljsxxcx", .region = pi_xzqh, .codes = {.failure = 2, .success = 0}};
  return call.Run({po_fhz, po_msg}, [&] {
    return dmIntfCenter->QueryInHospFeeSettlementList(Text(pi_xzqh), Text(pi_jsksrq), Text(pi_jszzrq));
  });
}

int __stdcall zyfyHz(const char* pi_aaz107, const char* pi_bae001, const char* pi_aaz216, const char* pi_AKA042,
                     const char* pi_cka549, const char* /*pi_jbr*/, char* po_jjywh, char* po_fhz, char* po_msg) {
  const BusinessExport call{.name = "zyfyHz", .region = pi_bae001, .codes = {.failure = -1, .success = 1}};
  return call.Run({po_fhz, po_msg}, [&] {
    return dmIntfCenter->FntBiz_zyfyHz(Text(pi_bae001), Text(pi_aaz107), Text(pi_aaz216), Text(pi_AKA042),
                                       Text(pi_cka549), Login().userbh, po_jjywh);
  });
}

int __stdcall xzypAndxyzpSh(const char* pi_ypxxXml, const char* pi_shlb, char* po_fhz, char* po_msg) {
  return PassThroughExport("xzypAndxyzpSh").Run({po_fhz, po_msg}, [&] {
    return dmIntfCenter->FntBiz_xzypAndxyzpSh(Text(pi_ypxxXml), Text(pi_shlb));
  });
}
