// What the three services accept, written down apart from the product's tables so that one slip cannot pass in both.
#pragma once

#include <string_view>

struct Service {
  std::string_view path;
  std::string_view namespaceUri;
  bool isRpcEncoded;
};

inline constexpr Service kEmployee{"/web/services/TavuZgybService", "http://zgyb.tavu.example/", true};
inline constexpr Service kResidents{"/web/services/VosiService", "http://vosi.tavu.example/", true};
inline constexpr Service kCardAuthority{"/tivomar_test/services/JBLSGS", "http://card.tavu.example/", false};

struct Operation {
  Service service;
  std::string_view name;
  std::string_view parameters;
};

inline constexpr Operation kOperations[] = {
    {kEmployee, "querySQL", "sql base64Cert"},
    {kEmployee, "fyjs_new",
     "pi_fwjgh pi_zyh pi_cszl pi_czy pi_cyrq Pi_cyqk pi_icd10 pi_icd10_2 pi_icd10_3 Pi_cyzd operID operpsw "
     "base64Cert"},
    {kEmployee, "hisLogin", "operID operpsw base64Cert"},
    {kEmployee, "hqgrjbzl", "pi_sfbz pi_crbz operID operpsw base64Cert"},
    {kEmployee, "zydj",
     "pi_sfbz pi_crbz pi_xzqh pi_yybh pi_yllb pi_jzlb pi_ryrq pi_icd10 pi_icd10_2 pi_icd10_3 pi_ryzd pi_zybq "
     "pi_cwh pi_yyzyh pi_jbr operID operpsw base64Cert"},
    {kEmployee, "zyzlxgall",
     "pi_fwjgh pi_zyh pi_ryrq pi_icd10 pi_icd10_2 pi_icd10_3 pi_ryzd pi_zybq pi_cwh pi_yyzyh operID operpsw "
     "base64Cert"},
    {kEmployee, "fyyjs_new", "pi_fwjgh pi_zyh pi_cyrq operID operpsw base64Cert"},
    {kEmployee, "qxjs", "pi_zyh pi_djh pi_qxcd pi_jbr operID operpsw base64Cert"},
    {kEmployee, "hqfyjsjg_new", "pi_fwjgh pi_zyh pi_djh operID operpsw base64Cert"},
    {kEmployee, "xmlcfmxcs", "pi_jzjlh pi_fymx pi_pch operID operpsw base64Cert"},
    {kEmployee, "cfmxplsc", "pi_jzjlh pi_pch operID operpsw base64Cert"},
    {kEmployee, "xmlycscfmxcx", "pi_jzjlh pi_pch operID operpsw base64Cert"},
    {kEmployee, "fypcxxcx", "pi_jzjlh operID operpsw base64Cert"},
    {kEmployee, "fypcxxqr", "pi_jzjlh Pi_pch Pi_qrlx Pi_jbr operID operpsw base64Cert"},
    {kEmployee, "readCardInfo", "pi_Cardid operID operpsw base64Cert"},
    {kEmployee, "hkgl", "pi_Cardid pi_fyze pi_hklb pi_jbr operID operpsw base64Cert pi_sfz pi_xm"},
    {kEmployee, "ic_hkhz", "pi_aaz107 pi_bae001 jzrq pi_jbr operID operpsw base64Cert"},
    {kEmployee, "zyfyHz", "pi_aaz107 pi_bae001 pi_aaz216 pi_AKA042 pi_cka549 pi_jbr operID operpsw base64Cert"},
    {kEmployee, "isNewServer", "bae001 operID operpsw base64Cert"},
    {kEmployee, "isUseCertSign", ""},
    {kEmployee, "getOldSystemConStr", "xzqhdm operID operpsw base64Cert"},
    {kEmployee, "getQuerySQL", "sqllb operID operpsw base64Cert"},
    {kEmployee, "xzypAndxyzpSh", "ypxxXml shlb operID operpsw base64Cert"},
    {kEmployee, "zhuanYuanDj", "zydjXml operID operpsw base64Cert"},
    {kEmployee, "Ick_Lsgs",
     "Pi_Ickh Pi_Grbh Pi_Gmsfhm Pi_Sbr Pi_Sbrsfhm Pi_Jbr Pi_Yjjg Pi_Bz operID operpsw base64Cert"},
    {kEmployee, "mmxg", "old_password new_password new_password_cf operID operpsw base64Cert"},
    {kEmployee, "szMrdlqx", "pi_aaz107 pi_bae001 operID operpsw base64Cert"},
    {kEmployee, "tavu_call", "jkfwbm str_xml operID operpsw base64Cert"},
    {kResidents, "callService", "sid inXml operId operPsw base64Cert"},
    {kResidents, "isUseCertSign", ""},
    {kCardAuthority, "jblsgsqq", "in0"},
};
