// SQL that the host words itself, and StrtoHex.
#include "support/charge_files.h"
#include "support/host.h"

#include <oleauto.h>

namespace {
constexpr char kResultFile[] = "tmpQuerySQLResult.xml";
}

TEST_CASE_FIXTURE(LoggedInHost, "a data reply is saved as it declares, even if a value looks like a status") {
  const std::string rows = ChargeFile({{{"NAME", "乗 PO_MSG <![CDATA[<PO_FHZ>]]>"}}});
  server.On("querySQL", Result(rows));
  CHECK(Call("querySQL", {{"sql", " select name from t "}}).Status() == "1|1|querySQL 接口方法调用执行成功！");
  CHECK(server.TakeOne().Values() == " select name from t  ");
  CHECK(folder.Read(kResultFile) == rows);
}

TEST_CASE_FIXTURE(LoggedInHost, "for an empty result the columns are guessed from the SQL") {
  server.On("querySQL", Refusal("查询结果集为空"));
  const Fields guesses = {
      {"select akc190, aac003 from t", "AKC190 AAC003"},
      {"select a.akc190 as no,\"姓名\" from t", "A.AKC190 AS NO 姓名"},
      {"  select a from t", "T A"},
      {"select date_from, b from t", "DATE_"},
      {"select 1", ""},
  };
  for (const auto& [sql, names] : guesses) {
    INFO(sql);
    CHECK(Call("querySQL", {{"sql", sql}}).result == 1);
    Fields columns;
    for (const std::string& name : Words(names)) columns.push_back({name, ""});
    CHECK(folder.Read(kResultFile) == Row(columns));
  }
  CHECK(Call("querySQL", {{"sql", "select * from t"}}).Status() == "-1|-1|查询结果集为空");
  CHECK(Call("querySQL", {{"sql", "select count(1) from t"}}).result == -1);
}

TEST_CASE_FIXTURE(LoggedInHost, "a query that fails leaves the older result file") {
  folder.Write(kResultFile, "older");
  CHECK(Call("querySQL", {{"sql", " \t"}}).Status() == "-1|-1|未传入SQL语句内容，无法执行SQL查询！");
  CHECK(server.TakeKeys().empty());

  const std::pair<Reply, std::string> cases[] = {
      {Refusal("表不存在"), "表不存在"},
      {Result("<R PO_FHZ='-1' PO_MSG='无权'/>"), ""},
      {Result("<n:R xmlns:n='urn:n'><n:PO_FHZ>-1</n:PO_FHZ><n:PO_MSG>无权</n:PO_MSG></n:R>"), "无权"},
      {Result(ChargeFile({{{"PO_MSG", "deep"}}})), "XML元素“ROW”含有下级元素"},
      {Result(Repeated("<a>", 100) + Repeated("</a>", 100)),
       "保存XML字符串到本地文件中时发生失败：XML文档的嵌套层次过深"},
      {Result("<ROWDATA><ROW>"), "保存XML字符串到本地文件中时发生失败："},
      {Fault("坏了"), "调用服务器执行SQL查询语句发生失败：\r坏了"},
  };
  for (const auto& [reply, message] : cases) {
    server.On("querySQL", reply);
    CHECK_STARTS(Call("querySQL").Status(), "-1|-1|" + message);
  }
  CHECK(boxes.Take() == Texts{"错误: 调用服务器执行SQL查询语句发生失败：\r坏了"});

  server.Forget("querySQL");
  const FileLock lock(folder.Path(kResultFile));
  CHECK_STARTS(Call("querySQL").Status(), "-1|-1|保存XML字符串到本地文件中时发生失败：");
  CHECK(folder.Read(kResultFile) == "older");
}

TEST_CASE_FIXTURE(LoggedInHost, "a result is saved only under a sound declaration") {
  const std::pair<std::string, int> cases[] = {
      {"xml\tversion = '1.1'\r\nencoding= \"gb_2312-80\" standalone='no' ", 1},
      {"xml version='1.0' standalone='yes'", 1},
      {"xml version='1.0' encoding='GBK' junk", -1},
      {"xml version='1.0'encoding='GBK'", -1},
      {"xml version='1.0' standalone='no' encoding='GBK'", -1},
      {"xml version='1.0' standalone='maybe'", -1},
      {"xml version='1.0\"", -1},
      {"xml version='one'", -1},
      {"xml version", -1},
      {"XML version='1.0'", -1},
  };
  for (const auto& [declaration, result] : cases) {
    server.On("querySQL", Result("<?" + declaration + "?><ROWDATA/>"));
    CHECK_MESSAGE(Call("querySQL").result == result, declaration);
  }
}

TEST_CASE_FIXTURE(LoggedInHost, "sqllookup types the first value") {
  const struct {
    std::string value, typed, logged;
  } cases[] = {
      {"12.50", "double:12.500000", "12"},
      {"-1.35E1", "double:-13.500000", "-14"},
      {"0012", "integer:12", "12"},
      {"1e3", "text:1e3", "(none)"},
      {"12345678901", "text:12345678901", "(none)"},
      {"1.0E400", "text:1.0E400", "(none)"},
      {"张三", "text:张三", "(none)"},
      {"", "text:", "(none)"},
  };
  for (const auto& [value, typed, logged] : cases) {
    server.On("querySQL", Result(ChargeFile({{{"A", value}, {"B", "7"}}})));
    CHECK(Lookup("select 甲") == typed);
    CHECK(server.TakeOne()["sql"] == "select 甲");
    CHECK(LastLogBlock().at(7) == "返回结果：" + logged);
  }
  server.On("querySQL", Fault("坏了"));
  CHECK(Lookup("select 1") == "text:");
  CHECK(LastError() == "坏了");
}

TEST_CASE_FIXTURE(Host, "StrtoHex spells out the GBK bytes") {
  const auto hex = [&](const wchar_t* text, int digits, const wchar_t* prefix) {
    const BSTR arguments[] = {SysAllocString(text), SysAllocString(prefix)};
    const auto result = reinterpret_cast<BSTR>(RawCall(
        Export("StrtoHex"), {Argument(arguments[0]), static_cast<std::uintptr_t>(digits), Argument(arguments[1])}));
    const std::string shown = Bytes({result, SysStringLen(result)});
    for (const BSTR owned : {arguments[0], arguments[1], result}) SysFreeString(owned);
    return shown;
  };
  CHECK(hex(L"abc", 2, L"%") == "%61%62%63");
  CHECK(hex(L"\t中", 0, nullptr) == "9D6D0");
  CHECK(hex(L"a", 4, L"值") == "值0061");
  CHECK(hex(nullptr, 2, L"%") == "");
}
