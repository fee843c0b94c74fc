// The employee-insurance service on the application server.
//
// Parameter names are the server's, odd capitals included. operID, operpsw and base64Cert are the operator's number,
// password and certificate.
#pragma once

#include "common/site.h"
#include "platform/soap.h"

namespace tavu::TavuZgybService {

inline constexpr SoapService kService{"/web/services/TavuZgybService",
                                      site::kEmployeeNamespace,
                                      SoapStyle::kRpcEncoded,
                                      {.send = 60000, .connect = 60000, .receive = 60000}};

// clang-format off
inline constexpr SoapOperation querySQL{"querySQL", {"sql", "base64Cert"}};
inline constexpr SoapOperation fyjs_new{"fyjs_new", {
    "pi_fwjgh", "pi_zyh", "pi_cszl", "pi_czy", "pi_cyrq", "Pi_cyqk", "pi_icd10", "pi_icd10_2", "pi_icd10_3", "Pi_cyzd",
    "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation hisLogin{"hisLogin", {"operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation hqgrjbzl{"hqgrjbzl", {"pi_sfbz", "pi_crbz", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation zydj{"zydj", {
    "pi_sfbz", "pi_crbz", "pi_xzqh", "pi_yybh", "pi_yllb", "pi_jzlb", "pi_ryrq", "pi_icd10", "pi_icd10_2", "pi_icd10_3",
    "pi_ryzd", "pi_zybq", "pi_cwh", "pi_yyzyh", "pi_jbr", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation zyzlxgall{"zyzlxgall", {
    "pi_fwjgh", "pi_zyh", "pi_ryrq", "pi_icd10", "pi_icd10_2", "pi_icd10_3", "pi_ryzd", "pi_zybq", "pi_cwh", "pi_yyzyh",
    "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation fyyjs_new{"fyyjs_new", {
    "pi_fwjgh", "pi_zyh", "pi_cyrq", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation qxjs{"qxjs", {
    "pi_zyh", "pi_djh", "pi_qxcd", "pi_jbr", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation hqfyjsjg_new{"hqfyjsjg_new", {
    "pi_fwjgh", "pi_zyh", "pi_djh", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation xmlcfmxcs{"xmlcfmxcs", {
    "pi_jzjlh", "pi_fymx", "pi_pch", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation cfmxplsc{"cfmxplsc", {"pi_jzjlh", "pi_pch", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation fypcxxcx{"fypcxxcx", {"pi_jzjlh", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation fypcxxqr{"fypcxxqr", {
    "pi_jzjlh", "Pi_pch", "Pi_qrlx", "Pi_jbr", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation hkgl{"hkgl", {
    "pi_Cardid", "pi_fyze", "pi_hklb", "pi_jbr", "operID", "operpsw", "base64Cert", "pi_sfz", "pi_xm"}};
inline constexpr SoapOperation ic_hkhz{"ic_hkhz", {
    "pi_aaz107", "pi_bae001", "jzrq", "pi_jbr", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation zyfyHz{"zyfyHz", {
    "pi_aaz107", "pi_bae001", "pi_aaz216", "pi_AKA042", "pi_cka549", "pi_jbr", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation getQuerySQL{"getQuerySQL", {"sqllb", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation xzypAndxyzpSh{"xzypAndxyzpSh", {"ypxxXml", "shlb", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation zhuanYuanDj{"zhuanYuanDj", {"zydjXml", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation Ick_Lsgs{"Ick_Lsgs", {
    "Pi_Ickh", "Pi_Grbh", "Pi_Gmsfhm", "Pi_Sbr", "Pi_Sbrsfhm", "Pi_Jbr", "Pi_Yjjg", "Pi_Bz",
    "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation mmxg{"mmxg", {
    "old_password", "new_password", "new_password_cf", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation szMrdlqx{"szMrdlqx", {"pi_aaz107", "pi_bae001", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation tavu_call{"tavu_call", {"jkfwbm", "str_xml", "operID", "operpsw", "base64Cert"}};

// Offered by the server; the library has no use for them.
inline constexpr SoapOperation xmlycscfmxcx{"xmlycscfmxcx", {"pi_jzjlh", "pi_pch", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation readCardInfo{"readCardInfo", {"pi_Cardid", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation isNewServer{"isNewServer", {"bae001", "operID", "operpsw", "base64Cert"}};
inline constexpr SoapOperation isUseCertSign{"isUseCertSign", {}};
inline constexpr SoapOperation getOldSystemConStr{"getOldSystemConStr", {"xzqhdm", "operID", "operpsw", "base64Cert"}};
// clang-format on

}  // namespace tavu::TavuZgybService

// Checks a certificate. It has no address, because requests are not signed.
namespace tavu::SignService {

inline constexpr SoapService kService{"", site::kSignNamespace, SoapStyle::kDocumentLiteralWrapped, {}};
inline constexpr SoapOperation checkCertSign{"checkCertSign", {"base64Cert"}};

}  // namespace tavu::SignService
