// The employee scheme's exports that make one remote call, and those that make none.
#include <algorithm>

#include "support/host.h"
#include "support/signatures.h"

namespace {

constexpr char kStandard[] = "standard";

// Every input is its own name, the region is 990103, and 1001 and U42 are the login's organisation and operator code.
const struct {
  std::string name;
  std::string loggedName;
  std::string request;  // the operation and its values
  int failure, success;
  std::string successText;
  std::string regionAfter;
} kExports[] = {
    {"hqgrjbzl", "hqgrjbzl", "hqgrjbzl pi_sfbz pi_crbz op7 s3cret ", 2, 1, kStandard, "990103"},
    {"zydj_new", "zydj",
     "zydj pi_sfbz pi_crbz 990103 1001 pi_yllb pi_jzlb pi_ryrq pi_icd10 pi_icd10_2 pi_icd10_3 pi_ryzd pi_zybq pi_cwh "
     "pi_yyzyh pi_jbr op7 s3cret ",
     2, 1, kStandard, "990103"},
    {"zydj", "zydj",
     "zydj pi_sfbz pi_crbz 990103 1001 pi_yllb  pi_ryrq pi_icd10 pi_icd10_2 pi_icd10_3 pi_ryzd pi_zybq pi_cwh "
     "pi_yyzyh pi_jbr op7 s3cret ",
     2, 1, kStandard, "990103"},
    {"zyzlxgall", "zyzlxgall",
     "zyzlxgall 1001 pi_zyh pi_ryrq pi_icd10 pi_icd10_2 pi_icd10_3 pi_ryzd pi_zybq pi_cwh pi_yyzyh op7 s3cret ", 2, 1,
     kStandard, "990103"},
    {"fyyjs_new", "fyyjs_new", "fyyjs_new 1001 pi_zyh pi_cyrq op7 s3cret ", 2, 0, "成功", "990103"},
    {"fyyjs_new_less", "fyyjs_new", "fyyjs_new 1001 pi_zyh pi_cyrq op7 s3cret ", 2, 0, "成功", "990103"},
    {"fyjs_new", "fyjs_new",
     "fyjs_new 1001 pi_zyh pi_cszl pi_czy pi_cyrq pi_cyqk pi_icd10 pi_icd10_2 pi_icd10_3 pi_cyzd op7 s3cret ", 2, 0,
     "成功", "990103"},
    {"fyjs_new_less", "fyjs_new",
     "fyjs_new 1001 pi_zyh pi_cszl pi_czy pi_cyrq pi_cyqk pi_icd10 pi_icd10_2 pi_icd10_3 pi_cyzd op7 s3cret ", 2, 0,
     "成功", "990103"},
    {"hqfyjsjg_new", "hqfyjsjg_new", "hqfyjsjg_new 1001 pi_zyh  op7 s3cret ", 2, 1, kStandard, "990103"},
    {"hqfyjsjg_new_less", "hqfyjsjg_new", "hqfyjsjg_new 1001 pi_zyh  op7 s3cret ", 2, 1, kStandard, "990103"},
    {"qxjs", "qxjs", "qxjs pi_zyh pi_djh pi_qxcd pi_jbr op7 s3cret ", 2, 1, kStandard, "990103"},
    {"cfmxplsc", "cfmxplsc", "cfmxplsc pi_jzjlh pi_pch op7 s3cret ", 2, 1, "cfmxplsc 接口方法调用执行成功！\r成功",
     "990103"},
    {"fypcxxcx", "fypcxxcx", "fypcxxcx pi_jzjlh op7 s3cret ", 2, 0, kStandard, "990103"},
    {"fypcxxqr", "fypcxxqr", "fypcxxqr pi_jzjlh pi_pch pi_qrlx pi_jbr op7 s3cret ", 2, 0, "", "990103"},
    {"ic_hkhz", "ic_hkhz", "ic_hkhz pi_aaz107 990103 jzrq U42 op7 s3cret ", -1, 1, kStandard, "990103"},
    {"zyfyHz", "zyfyHz", "zyfyHz pi_aaz107 990103 pi_aaz216 pi_aka042 pi_cka549 U42 op7 s3cret ", -1, 1, kStandard,
     "990103"},
    {"xzypAndxyzpSh", "xzypAndxyzpSh", "xzypAndxyzpSh pi_ypxxxml pi_shlb op7 s3cret ", -1, 1, "", "990100"},
    {"zhuanYuanDj", "zhuanYuanDj", "zhuanYuanDj pi_zydjxml op7 s3cret ", -1, 1, "", "990100"},
    {"Ick_Lsgs", "Ick_Lsgs", "Ick_Lsgs pi_ickh pi_grbh pi_gmsfhm pi_sbr pi_sbrsfhm U42 pi_yjjg pi_bz op7 s3cret ", -1,
     1, "", "990100"},
    {"mmxg", "mmxg", "mmxg old_password new_password new_password_cf op7 s3cret ", -1, 1, "", "990100"},
    {"szMrdlqx", "szMrdlqx", "szMrdlqx pi_aaz107 990103 op7 s3cret ", -1, 1, "", "990100"},
};

Texts Parameters(const std::string& name) {
  return Words(std::ranges::find(kSignatures, name, &Signature::name)->parameters);
}

// Empty for an export that takes no region.
Inputs Region(const std::string& name, const std::string& region) {
  for (const std::string& parameter : Parameters(name)) {
    if (parameter == "pi_xzqh" || parameter == "pi_bae001") return {{parameter, region}};
  }
  return {};
}

// Each output comes from the reply element of its own name.
Fields DataElements(const std::string& name) {
  Fields fields;
  for (const std::string& parameter : Parameters(name)) {
    const std::string output = parameter.substr(1);
    if (parameter[0] == '>' && output != "po_fhz" && output != "po_msg") fields.push_back({output, "值" + output});
  }
  return fields;
}

}  // namespace

TEST_CASE_FIXTURE(Host, "every argument and every reply field lands in its place") {
  for (const auto& e : kExports) {
    INFO(e.name);
    LogIn();
    server.On(Words(e.request)[0], Result(Success(DataElements(e.name))));
    const Answer answer = Call(e.name, Region(e.name, "990103"));
    const SoapRequest request = server.TakeOne();
    CHECK(request.key + " " + request.Values() == e.request);

    const std::string message = e.successText == kStandard ? e.loggedName + " 接口方法调用执行成功！" : e.successText;
    CHECK(answer.Status() == std::to_string(e.success) + "|1|" + message);
    for (const auto& [output, value] : DataElements(e.name)) {
      const bool isShortRemark = output == "po_bz" && e.name.ends_with("_less");
      CHECK(answer[output] == (isShortRemark ? "(略)" : output == "po_knbz" ? "0" : value));
    }
    CHECK(LastLogBlock() == Texts{"调用前连接社保机构: 990100", "调用前登录用户: op7", "调用函数: " + e.loggedName,
                                  "传入参数: Pi_Xzqh=" + e.regionAfter + "; ……（其它省略）", "传出参数：（省略）",
                                  "po_fhz  ：1", "po_msg  ：" + message, "返回结果：" + std::to_string(e.success),
                                  "调用后连接机构: " + e.regionAfter, "调用后登录用户: op7"});
  }
}

TEST_CASE_FIXTURE(LoggedInHost, "a refusal or a fault is logged and leaves the data outputs alone") {
  for (const auto& e : kExports) {
    INFO(e.name);
    const std::string operation = Words(e.request)[0];
    Fields refusal = DataElements(e.name);
    refusal.insert(refusal.end(), {{"PO_FHZ", "01"}, {"PO_MSG", "不行"}});
    server.On(operation, Result(Row(refusal)));
    const Answer refused = Call(e.name);
    CHECK(refused.Status() == std::to_string(e.failure) + "|-1|不行");
    CHECK(LastLogBlock().at(6) == "po_msg  ：不行");

    server.On(operation, Fault("坏了"));
    const Answer faulted = Call(e.name);
    CHECK(faulted.Status() == std::to_string(e.failure) + "|-1|" + operation + "接口功能调用发生异常！坏了");
    for (const auto& [output, value] : DataElements(e.name)) {
      CHECK(refused[output] == (output == "po_knbz" ? "0" : kUntouched));
      CHECK(faulted[output] == kUntouched);
    }
  }
}

TEST_CASE_FIXTURE(Host, "a bad region and a missing login are refused before anything is sent or logged") {
  std::map<std::string, int> failures = {{"xmlcfmxcs", 2},  {"xmlycscfmxcx", 2},  {"xmljsxxcx", 2},
                                         {"querySQL", -1},  {"hkgl", -1},         {"hkgl_fntbiz", -1},
                                         {"hkgl_scan", -1}, {"hkgl_barcode", -1}, {"ReportLossCard", -1}};
  for (const auto& e : kExports) failures[e.name] = e.failure;
  for (const auto& [name, failure] : failures) {
    INFO(name);
    CHECK(Call(name).Status() == std::to_string(failure) + "|-1|" + kNotLoggedIn);
    const Inputs badRegion = Region(name, "990100 ");
    if (!badRegion.empty())
      CHECK(Call(name, badRegion).Status() == "2|-1|所传行政划区代码不是沃岭市辖区内的有效值：990100 ");
  }
  CHECK(Lookup("select 1 from dual") == "text:");
  CHECK(server.TakeKeys().empty());
  CHECK(reader.calls.empty());
  CHECK(Log().empty());
}

TEST_CASE_FIXTURE(LoggedInHost,
                  "a long message is cut at byte 255, and a reply without elements keeps the last error") {
  const std::string message = Repeated("错", 150);
  server.On("hqgrjbzl", Refusal(message));
  CHECK(Call("hqgrjbzl")["po_msg"] == message.substr(0, 255));
  server.On("qxjs", Result("<ROW></ROW>"));
  const Answer empty = Call("qxjs");
  CHECK(empty.Status() == "2|-1|" + message.substr(0, 255));
  CHECK(empty["po_knbz"] == kUntouched);
}

TEST_CASE_FIXTURE(Host, "retired and unsupported exports only say so") {
  const Fields answers = {
      {"fyyjs", "2|-1|对不起，fyyjs接口函数已经废弃，转由fyyjs_new接口函数替代实现！"},
      {"fyjs", "2|-1|对不起，fyjs接口函数已经废弃，转由fyjs_new接口函数替代实现！"},
      {"hqfyjsjg", "2|-1|对不起，hqfyjsjg接口函数已经废弃，转由hqfyjsjg_new接口函数替代实现！"},
      {"getOldSystemConStr", "-1|-1|对不起，getOldSystemConStr接口函数已经废弃，不再需要！"},
      {"zyzlcx", "2|-1|zyzlcx接口函数已废弃！\r本接口函数只提供给老系统接口访问。"},
      {"xmzdxz",
       "-1|(untouched)|"
       "xmzdxz【项目字典下载】接口函数暂不支持实现！\r\r（提示：若需索取最新三大目录字典，请与市医保局联系。）"},
  };
  for (const auto& [name, status] : answers) CHECK(Call(name).Status() == status);
  CHECK(LastError() == "");

  const std::string unsupported = "对不起，并不支持hqgrjbzl_gs接口函数功能！";
  CHECK(Call("hqgrjbzl_gs").Status() == std::string("2|-1|") + kNotLoggedIn);
  CHECK(Log().empty());
  LogIn();
  CHECK(Call("hqgrjbzl_gs", {{"pi_xzqh", "990102"}}).Status() == "3|-1|" + unsupported);
  CHECK(LastLogBlock().at(7) == "返回结果：3");
  CHECK(LastLogBlock().at(8) == "调用后连接机构: 990102");
  CHECK(boxes.Take() == Texts(2, "提示: " + unsupported));
  CHECK(server.TakeKeys().empty());
}
