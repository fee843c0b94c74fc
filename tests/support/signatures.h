// tavu.dll's exports as hosts know them, written down apart from tavu.h and tavu.def.
#pragma once

#include <string_view>

struct Signature {
  int ordinal;
  std::string_view name;
  std::string_view parameters;  // ">" marks an output, "#" an integer and "$" a BSTR; the others are text inputs
};

inline constexpr Signature kSignatures[] = {
    {1, "tavu_call", "pi_jydm >po_fhz >po_msg"},
    {2, "FileScan", "afunccode"},
    {3, "ReadCardInfo_sfrd",
     "#pi_readerport pi_cardpasswd >po_dwmc >po_cardid >po_sfzhm >po_name >po_sex >po_folk >po_birthplace "
     ">po_birthdate >po_acntbalance >po_fhz >po_msg"},
    {4, "hkgl_scan", "pi_fyze pi_hklb pi_jbr >po_hklsh >po_zhzfje >po_zfzfje >po_xm >po_kh >po_zhye >po_fhz >po_msg"},
    {5, "hkgl_barcode",
     "pi_fyze pi_hklb pi_jbr >po_hklsh >po_zhzfje >po_zfzfje >po_xm >po_kh >po_zhye >po_fhz >po_msg"},
    {6, "iPChangePIN", "v_oldpassword v_newpassword >po_msg"},
    {7, "iPInputPIN", "#ireaderhandle szpasswd >po_msg"},
    {8, "ReportLossCard", "pi_ickh pi_grbh pi_gmsfhm pi_sbr pi_sbrsfhm pi_jbr pi_yjjg pi_bz >po_fhz >po_msg"},
    {9, "ReadCardInfo_cxjb", "#areaderport acardpasswd"},
    {10, "CallService_cxjb", "afunccode"},
    {11, "DisConnectAppServer_cxjb", ""},
    {12, "ConnectAppServer_cxjb", "aloginid auserpwd"},
    {13, "szMrdlqx", "pi_aaz107 pi_bae001 >po_fhz >po_msg"},
    {14, "mmxg", "old_password new_password new_password_cf >po_fhz >po_msg"},
    {15, "Ick_Lsgs", "pi_ickh pi_grbh pi_gmsfhm pi_sbr pi_sbrsfhm pi_jbr pi_yjjg pi_bz >po_fhz >po_msg"},
    {16, "zhuanYuanDj", "pi_zydjxml >po_bae007 >po_fhz >po_msg"},
    {17, "xzypAndxyzpSh", "pi_ypxxxml pi_shlb >po_fhz >po_msg"},
    {18, "getOldSystemConStr",
     "pi_xzqhdm >po_xzjgdm >po_xtjgdm >po_sjlj >po_yhid >po_czkl >po_xxtbz >po_ip >po_sid >po_fhz >po_msg"},
    {19, "zyfyHz", "pi_aaz107 pi_bae001 pi_aaz216 pi_aka042 pi_cka549 pi_jbr >po_jjywh >po_fhz >po_msg"},
    {20, "ic_hkhz", "pi_aaz107 pi_bae001 jzrq pi_jbr >po_hzjlh >po_fhz >po_msg"},
    {21, "querySQL", "sql >po_fhz >po_msg"},
    {22, "isNewServer", "pi_xzqh >aisnewserver >po_fhz >po_msg"},
    {23, "hisLogin",
     "operid operpsw >po_orgid >po_orgname >po_userbh >po_opername >po_xxtbz >po_xtjgdm >po_orgid_old "
     ">userbh_old >po_fhz >po_msg"},
    {24, "fypcxxqr", "pi_jzjlh pi_xzqh pi_pch pi_qrlx pi_jbr >po_fhz >po_msg"},
    {25, "fypcxxcx", "pi_jzjlh pi_xzqh >po_pch >po_fhz >po_msg"},
    {26, "xmljsxxcx", "pi_jsksrq pi_jszzrq pi_xzqh >po_fhz >po_msg"},
    {27, "cfmxplsc", "pi_jzjlh pi_pch pi_xzqh >po_fhz >po_msg"},
    {28, "zyzlcx", "pi_czybh pi_cxtj >po_fhz >po_msg"},
    {29, "ReadCardInfo",
     "#pi_readerport pi_cardpasswd >po_dwmc >po_cardid >po_sfzhm >po_name >po_sex >po_folk >po_birthplace "
     ">po_birthdate >po_acntbalance >po_fhz >po_msg"},
    {30, "StrtoHex", "$s #aformat $formatstring"},
    {31, "xmzdxz", "pi_xmlb >po_fhz >po_msg"},
    {32, "xmlcfmxcs", "pi_jzjlh pi_xzqh >po_pch >po_fhz >po_msg"},
    {33, "xmlycscfmxcx", "pi_jzjlh pi_xzqh >po_fhz >po_msg"},
    {34, "hqfyjsjg_new_less",
     "pi_fwjgh pi_zyh pi_xzqh >po_tczf >po_bczf >po_zxjj >po_gwybt >po_gwybz >po_qtzf >po_zhzf >po_xjzf "
     ">po_qfje >po_jsrq >po_bz >po_fhz >po_msg"},
    {35, "fyyjs_new_less",
     "pi_fwjgh pi_zyh pi_xzqh pi_cszl pi_czy pi_cyrq >po_fyze >po_tczf >po_bczf >po_zxjj >po_gwybt >po_gwybz "
     ">po_qtzf >po_zhzf >po_xjzf >po_qfje >po_djh >po_bz >po_fhz >po_msg"},
    {36, "fyjs_new_less",
     "pi_fwjgh pi_zyh pi_xzqh pi_cszl pi_czy pi_cyrq pi_cyqk pi_icd10 pi_icd10_2 pi_icd10_3 pi_cyzd >po_fyze "
     ">po_tczf >po_bczf >po_zxjj >po_gwybt >po_gwybz >po_qtzf >po_zhzf >po_xjzf >po_qfje >po_djh >po_bz >po_fhz "
     ">po_msg"},
    {37, "hqfyjsjg_new",
     "pi_fwjgh pi_zyh pi_xzqh >po_tczf >po_bczf >po_zxjj >po_gwybt >po_gwybz >po_qtzf >po_zhzf >po_xjzf "
     ">po_qfje >po_jsrq >po_bz >po_fhz >po_msg"},
    {38, "fyyjs_new",
     "pi_fwjgh pi_zyh pi_xzqh pi_cszl pi_czy pi_cyrq >po_fyze >po_tczf >po_bczf >po_zxjj >po_gwybt >po_gwybz "
     ">po_qtzf >po_zhzf >po_xjzf >po_qfje >po_djh >po_bz >po_fhz >po_msg"},
    {39, "fyjs_new",
     "pi_fwjgh pi_zyh pi_xzqh pi_cszl pi_czy pi_cyrq pi_cyqk pi_icd10 pi_icd10_2 pi_icd10_3 pi_cyzd >po_fyze "
     ">po_tczf >po_bczf >po_zxjj >po_gwybt >po_gwybz >po_qtzf >po_zhzf >po_xjzf >po_qfje >po_djh >po_bz >po_fhz "
     ">po_msg"},
    {40, "hqfyjsjg",
     "pi_fwjgh pi_zyh pi_xzqh >po_tczf >po_gwybt >po_gwybz >po_zhzf >po_xjzf >po_qfje >po_jsrq >po_fhz >po_msg"},
    {41, "fyyjs",
     "pi_fwjgh pi_zyh pi_xzqh pi_cszl pi_czy pi_cyrq >po_fyze >po_tczf >po_gwybt >po_gwybz >po_zhzf >po_xjzf "
     ">po_qfje >po_djh >po_fhz >po_msg"},
    {42, "fyjs",
     "pi_fwjgh pi_zyh pi_xzqh pi_cszl pi_czy pi_cyrq pi_cyqk pi_cyzd >po_fyze >po_tczf >po_gwybt >po_gwybz "
     ">po_zhzf >po_xjzf >po_qfje >po_djh >po_fhz >po_msg"},
    {43, "database_disconnect", ""},
    {44, "database_connect", "operid operpsw servername"},
    {45, "hkgl_fntbiz",
     "pi_cardid pi_fyze pi_hklb pi_jbr pi_aac002_card pi_aac003_card >po_hklsh >po_zhzfje >po_zfzfje >po_fhz "
     ">po_msg"},
    {46, "hkgl", "#pi_readerport pi_cardpasswd pi_fyze pi_hklb pi_jbr >po_hklsh >po_zhzfje >po_zfzfje >po_fhz >po_msg"},
    {47, "qxjs", "pi_xzqh pi_fwjgh pi_zyh pi_djh pi_qxcd pi_jbr >po_knbz >po_fhz >po_msg"},
    {48, "zyzlxgall",
     "pi_fwjgh pi_zyh pi_xzqh pi_ryrq pi_icd10 pi_icd10_2 pi_icd10_3 pi_ryzd pi_zybq pi_cwh pi_yyzyh >po_fhz "
     ">po_msg"},
    {49, "zydj_new",
     "pi_sfbz pi_crbz pi_xzqh pi_yybh pi_yllb pi_ryrq pi_icd10 pi_icd10_2 pi_icd10_3 pi_ryzd pi_zybq pi_cwh "
     "pi_yyzyh pi_jbr >po_zyh >po_spbh >po_bnyzycs >po_bntcyzfje >po_bntckzfje >po_fhz >po_msg pi_jzlb"},
    {50, "zydj",
     "pi_sfbz pi_crbz pi_xzqh pi_yybh pi_yllb pi_ryrq pi_icd10 pi_icd10_2 pi_icd10_3 pi_ryzd pi_zybq pi_cwh "
     "pi_yyzyh pi_jbr >po_zyh >po_spbh >po_bnyzycs >po_bntcyzfje >po_bntckzfje >po_fhz >po_msg"},
    {51, "cwdm", "s_cwdm >po_cwxx"},
    {52, "hqgrjbzl_gs",
     "pi_sfbz pi_crbz pi_xzqh >po_grshbzh >po_xm >po_xb >po_csny >po_zglb >po_lxdz >po_lxdh >po_sfzh >po_sznl "
     ">po_dwmc >po_cbzt >po_ybtszt >po_ybbxztsm >po_fhz >po_msg"},
    {53, "hqgrjbzl",
     "pi_sfbz pi_crbz pi_xzqh >po_grshbzh >po_xm >po_xb >po_csny >po_zglb >po_lxdz >po_lxdh >po_sfzh >po_sznl "
     ">po_dwmc >po_cbzt >po_grzhye >po_ybtszt >po_ybbxztsm >po_fhz >po_msg"},
    {54, "sqllookup", "$sql_str"},
};
