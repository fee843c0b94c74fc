#include "stand-ins/scheme.h"

#include "support/charge_files.h"

namespace {

const Fields kSettlement = {{"PO_FYZE", "1250.00"}, {"PO_TCZF", "800.00"}, {"PO_ZHZF", "150.00"},
                            {"PO_XJZF", "300.00"},  {"PO_QFJE", "200.00"}, {"PO_DJH", "JS2026001"}};

// What a successful reply holds beside its status, by operation or business code.
const std::map<std::string, Fields> kReplyFields = {
    {"hqgrjbzl",
     {{"po_grshbzh", "3000017"},
      {"po_sfzh", "990100198001010011"},
      {"po_xm", "张三"},
      {"po_xb", "男"},
      {"po_csny", "19800101"},
      {"po_zglb", "在职"},
      {"po_lxdz", "沃岭市人民路1号"},
      {"po_lxdh", "5550100"},
      {"po_sznl", "46"},
      {"po_dwmc", "沃岭纺织厂"},
      {"po_cbzt", "正常"},
      {"po_grzhye", "860.50"},
      {"po_ybtszt", "0"},
      {"po_ybbxztsm", "可以报销"}}},
    {"zydj", {{"po_zyh", "5001"}, {"po_spbh", "SP88"}, {"po_bnyzycs", "1"}}},
    {"xmlcfmxcs", {{"PO_PCH", "700"}}},
    {"fyyjs_new", kSettlement},
    {"fyjs_new", kSettlement},
    {"getQuerySQL", {{"sql", "select rownum co from kc22 b where b.name like 'a%'"}}},
    {"hkgl", {{"po_hklsh", "HK31"}, {"po_zhzfje", "30.5"}, {"po_zfzfje", "0"}}},
    {"C500", {{"inst", "K1|K2|K3"}}},
    {"Q100_sz",
     {{"dwmc", "沃岭纺织厂"},
      {"cardid", "A12345678"},
      {"gmsfhm", "990100198001010011"},
      {"xm", "张三"},
      {"xb", "男"},
      {"mz", "汉"},
      {"csd", "沃岭"},
      {"csrq", "19800101"},
      {"ylzhye", "860.50"}}},
    {"MTBX006", {{"PO_BXJE", "42.00"}, {"PO_XM", "张三"}}},
    {"SGSWRU005", {{"challengeId", "CH-1"}}},
};

Reply QueryReply(const SoapRequest& request) {
  const std::string sql = request["sql"];
  if (Has(sql, " from (")) return ChargePages(2)(request);
  const std::string value = Has(sql, "kb01") ? "10" : Has(sql, "kb21") ? "990100,990101" : "2026-03-01 08:30:00";
  return Result(ChargeFile({{{"VALUE", value}}}));
}

}  // namespace

Fields LoginFields() {
  return {{"orgid", "1001"}, {"orgid_old", "H001"},  {"orgname", "沃岭市第一医院"},
          {"userbh", "U42"}, {"userbh_old", "OU42"}, {"opername", "王芳"},
          {"xxtbz", "1"},    {"xtjgdm", "990100"}};
}

Reply SchemeReply(const SoapRequest& request) {
  const std::string& key = request.key;
  if (key == "hisLogin") return request["operpsw"] == kPassword ? Result(Success(LoginFields())) : Refusal("密码错误");
  if (key == "querySQL") return QueryReply(request);
  if (key == "jblsgsqq") return Result("<PASB><CLJG>0</CLJG><CCXX>挂失成功</CCXX></PASB>");
  if (Has(key, "_RUIICHECK_")) return Result(Row({{"po_fhz", key.ends_with("MTBX006") ? "1" : "0"}}));
  return Result(Success(kReplyFields.contains(key) ? kReplyFields.at(key) : Fields()));
}
