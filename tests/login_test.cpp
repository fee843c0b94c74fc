// Logging in and out, regions, and the call log.
#include "support/host.h"

namespace {

const Inputs kCredentials = {{"operid", kOperator}, {"operpsw", kPassword}};

// Puts the changed field in front of the standard ones instead of replacing it. The original stays
// in the reply but is not used.
Reply LoginWith(const std::string& name, const std::string& value) {
  Fields fields = LoginFields();
  fields.insert(fields.begin(), {name, value});  // the first of a name counts
  return Result(Success(fields));
}

}  // namespace

TEST_CASE_FIXTURE(Host, "a login returns the server's values and writes its log block") {
  const Answer login = Call("hisLogin", kCredentials);
  CHECK(login.Status() == "1|1|hisLogin 接口方法调用执行成功！");
  // Each field of the reply comes back as an output with po_ before its name, except userbh_old,
  // which keeps its own.
  for (const auto& [element, value] : LoginFields())
    CHECK(login[element == "userbh_old" ? element : "po_" + element] == value);

  const std::vector<SoapRequest> requests = server.Take();
  // Three requests make up a first login: the warm-up, the login itself and a query about the
  // organisation.
  REQUIRE(requests.size() == 3);
  CHECK(requests[0].key == "isUseCertSign");
  CHECK(requests[1].Values() == "op7 s3cret ");
  CHECK(requests[2].Values() == "select akb022 from kb01 where aaz107 = 1001 ");

  CHECK_STARTS(Log(), "\r\n\r\n>> 20");
  // The block opens with the time, which differs from run to run, so the exact comparison starts
  // at the colon after it.
  CHECK(Log().substr(Log().find(" :\r\n")) ==
        " :\r\n  |__调用前连接社保机构: \r\n  |__调用前登录用户: \r\n  |__调用函数: hisLogin\r\n"
        "  |__传入参数: Pi_Xzqh=(none); ……（其它省略）\r\n  |__传出参数：（省略）\r\n  |__po_fhz  ：1\r\n"
        "  |__po_msg  ：hisLogin 接口方法调用执行成功！\r\n  |__返回结果：1\r\n"
        "  |__调用后连接机构: 990100\r\n  |__调用后登录用户: op7\r\n");

  Call("hisLogin", kCredentials);
  CHECK(server.TakeKeys() == Texts{"hisLogin", "querySQL"});  // the warm-up is made once
}

TEST_CASE_FIXTURE(LoggedInHost, "a failed login leaves the earlier one in force, and a logout ends it") {
  // With no user given, the server refuses the login. The outputs keep what the caller had in
  // them, and only the status and message are set.
  const Answer refused = Call("hisLogin", {{"operid", std::nullopt}, {"po_orgname", std::nullopt}});
  CHECK(refused.Status() == "-1|-1|密码错误");
  CHECK(refused["po_orgid"] == kUntouched);
  CHECK(server.TakeOne().Values() == " operpsw ");
  CHECK(LastLogBlock().at(7) == "返回结果：-1");

  // A reply without the expected fields counts as a failed login too, with an empty message.
  server.On("hisLogin", Result("<ROW/>"));
  CHECK(Call("hisLogin").Status() == "-1|-1|");

  const Answer newServer = Call("isNewServer", {{"pi_xzqh", "anywhere"}});
  CHECK(newServer.Status() == "1|1|isNewServer 接口方法调用执行成功！");
  CHECK(newServer["aisnewserver"] == "1");
  CHECK(LastLogBlock().at(3) == "传入参数: Pi_Xzqh=anywhere; ……（其它省略）");

  // The block for a logout shows the user before the call and nobody after it, so both states are
  // read at their own moment.
  CHECK(Call("database_disconnect").result == 1);
  CHECK(LastLogBlock().at(1) == "调用前登录用户: op7");
  CHECK(LastLogBlock().at(9) == "调用后登录用户: ");
  CHECK(Call("isNewServer").Status() == std::string("-1|-1|") + kNotLoggedIn);
}

TEST_CASE_FIXTURE(Host, "a connect fetches the permitted regions, ends in the default region and masks the password") {
  // The login names 990105 as default region, while the connection itself is made in 990100. Using
  // two values shows which of them is in force at each point.
  server.On("hisLogin", LoginWith("xtjgdm", "990105"));
  CHECK(Call("database_connect", kCredentials).result == 0);
  const std::vector<SoapRequest> requests = server.Take();
  // Two requests more than a first login makes. The fourth asks which regions the organisation may
  // use.
  REQUIRE(requests.size() == 5);
  CHECK(requests[3]["sql"] ==
        "select to_char(wmsys.wm_concat(xtjgdm)) xtjgdms from kb21 where akb020='1001' and dlbz='1'");
  CHECK(LastLogBlock() == Texts{"调用前连接社保机构: ", "调用前登录用户: ", "调用函数: ConnectAppServer",
                                "传入参数: Pi_Xzqh=servername; operID=op7; operpsw=*****; ……（其它省略）",
                                "传出参数：（省略）", "po_fhz  ：(none)", "po_msg  ：(none)", "返回结果：0",
                                "调用后连接机构: 990100", "调用后登录用户: op7"});

  CHECK(Call("hqgrjbzl", {{"pi_xzqh", "990110"}}).result == 1);  // though not among the permitted regions
  // The connect's own block still ends with 990100. The move to the default region becomes visible
  // only here, as the starting point of the next call. That call then moves the connection to the
  // region it was given.
  CHECK(LastLogBlock().at(0) == "调用前连接社保机构: 990105");
  CHECK(LastLogBlock().at(8) == "调用后连接机构: 990110");
}

TEST_CASE_FIXTURE(LoggedInHost, "after a failed connect nobody is logged in") {
  server.On("querySQL",
            [](const SoapRequest& r) { return Has(r["sql"], "kb21") ? Refusal("无权限") : SchemeReply(r); });
  CHECK(Call("database_connect", kCredentials).result == -1);
  CHECK(LastError() == "无权限");
  CHECK(Call("hqgrjbzl")["po_msg"] == kNotLoggedIn);
}

TEST_CASE_FIXTURE(Host, "an organisation number cannot change the login's SQL") {
  // The quotes would end the SQL text early. Each is doubled, so 1' or '1 is sent as '1'' or ''1'
  // and remains a single value.
  server.On("hisLogin", LoginWith("orgid", "1' or '1"));
  CHECK(Call("database_connect", kCredentials).result == 0);
  const std::vector<SoapRequest> requests = server.Take();
  REQUIRE(requests.size() == 3);
  CHECK_HAS(requests[2]["sql"], "akb020='1'' or ''1' and");
  const Texts shown = boxes.Take();
  // The lookups for the odd number fail and are reported in message boxes, yet the connect still
  // returns 0.
  REQUIRE(shown.size() == 2);
  CHECK_STARTS(shown[0], "错误: 获取到当前登录医疗服务机构的【机构类型】时发生失败：\r");
}

TEST_CASE_FIXTURE(Host, "without a default region a login is in no region, and a connect stays in its own") {
  // An empty default region leaves the login without a region, so calls are refused as if nobody
  // were logged in. A connect supplies 990100 itself and has nothing to replace it with.
  server.On("hisLogin", LoginWith("xtjgdm", ""));
  LogIn();
  CHECK(Call("hqgrjbzl")["po_msg"] == kNotLoggedIn);
  CHECK(Call("database_connect", kCredentials).result == 0);
  CHECK(Call("isNewServer").result == 1);
  CHECK(LastLogBlock().at(0) == "调用前连接社保机构: 990100");
}

TEST_CASE_FIXTURE(LoggedInHost, "the log starts afresh past 1.5 MB, and one that cannot be written changes nothing") {
  // The two sizes stand on either side of the limit: a log of 1,572,916 bytes is still added to,
  // and one byte more makes the next call begin a new one.
  folder.Write("SysLog.txt", std::string(1572916, 'x'));
  Call("isNewServer");
  CHECK(Log().size() > 1572916);
  folder.Write("SysLog.txt", std::string(1572917, 'x'));
  Call("isNewServer");
  CHECK_STARTS(Log(), "\r\n\r\n>> ");

  // While the file is locked the call must succeed as usual, and its entry is simply lost.
  const FileLock lock(folder.Path("SysLog.txt"));
  CHECK(Call("hqgrjbzl").Status() == "1|1|hqgrjbzl 接口方法调用执行成功！");
  CHECK_FALSE(Has(Log(), "hqgrjbzl"));
}
