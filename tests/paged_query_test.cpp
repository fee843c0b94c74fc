// Lists that are fetched in pages and written to result files.
#include "support/charge_files.h"
#include "support/host.h"

namespace {

constexpr char kChargeList[] = "CXJG\\CFMXCXJG5001.xml";
// The server supplies this query. The library adds its conditions and wraps the whole in a count
// or a page, using the column co as row number.
const std::string kBaseSql = "select rownum co from kc22 b where b.name like 'a%'";
const Inputs kVisit = {{"pi_jzjlh", "5001"}};

// Answers the count with 1 and every other query with the given page, so a test can choose the
// content of the only page.
SoapServer::Handler OnePage(const Reply& page) {
  return
      [page](const SoapRequest& request) { return Has(request["sql"], "count(1)") ? ChargePages(1)(request) : page; };
}

}  // namespace

TEST_CASE_FIXTURE(LoggedInHost, "charges are counted, fetched 30 at a time and sorted as text") {
  // 31 rows are one more than a page holds, so a second page with the bounds 31 and 31 is needed.
  server.On("querySQL", ChargePages(31));
  CHECK(Call("xmlycscfmxcx", kVisit).Status() == "0|1|xmlycscfmxcx 接口方法调用执行成功！");
  const std::string sql = kBaseSql + " and b.aaz217 = 5001";
  Texts sent;
  for (const SoapRequest& request : server.Take()) sent.push_back(request.parameters[0].second);
  // The first request asks for the query text, the second counts the rows, and the pages follow in
  // order.
  CHECK(sent == Texts{"1", "select count(1) REC_CNT from (" + sql + ")",
                      "select * from (" + sql + ") where co >= 1 and co <= 30",
                      "select * from (" + sql + ") where co >= 31 and co <= 31"});
  std::vector<Fields> rows;
  // The order of the numbers as text, in which 10 comes before 2. Each row also gains an empty PCH
  // column that the server did not send.
  for (const std::string& number :
       Words("1 10 11 12 13 14 15 16 17 18 19 2 20 21 22 23 24 25 26 27 28 29 3 30 31 4 5 6 7 8 9")) {
    rows.emplace_back(Charge(std::stoi(number))).push_back({"PCH", ""});
  }
  CHECK(folder.Read(kChargeList) == ChargeFile(rows));

  // Exactly 30 rows need one page, three requests in all. With no rows the page is left out, but a
  // file is still written and replaces the previous list.
  for (const auto& [count, requests] : {std::pair{30, 3u}, {0, 2u}}) {
    server.On("querySQL", ChargePages(count));
    CHECK(Call("xmlycscfmxcx", kVisit).result == 0);
    CHECK(server.Take().size() == requests);
  }
  CHECK(folder.Read(kChargeList) == ChargeFile(0));
}

TEST_CASE_FIXTURE(LoggedInHost, "settlements have their own condition and columns, cut at whole characters") {
  server.On("querySQL",
            OnePage(Result(ChargeFile({{{"aab004", "x" + Repeated("厂", 80)}, {"CO", "1"}, {"AAC004", "1234567"}}}))));
  const Inputs period = {{"pi_jsksrq", "20260101"}, {"pi_jszzrq", "20260131"}, {"pi_xzqh", "990102"}};
  CHECK(Call("xmljsxxcx", period).Status() == "0|1|xmljsxxcx 接口方法调用执行成功！");
  const std::vector<SoapRequest> requests = server.Take();
  REQUIRE(requests.size() == 3);
  CHECK(requests[0]["sqllb"] == "2");
  CHECK(requests[1]["sql"] ==
        "select count(1) REC_CNT from (" + kBaseSql +
            " and c.bae001 = '990102' and e.aaz107 = 1001 and (to_number(substr(to_char(a.ake010),1,8)) "
            "between to_number(20260101) and to_number(20260131)))");
  // The file always has the full set of columns in this order, empty where the reply had no value.
  Fields row;
  for (const std::string& column :
       Words("CO AKC190 AKC021 AAC001 AAC002 AAC003 AAC004 AAB001 AAB004 AKC192 AKC193 AKC194 AKC195 AKC196 AKC580 "
             "AKC581 "
             "AKC582 AAE072 AAE040 AKA162 AKC264 AKC260 AKC270 AKC261 AKC262 AKC269 AKC271 AKC256 AKC257 AKC263 AKC265 "
             "AKC268 AKC241 AKC242 AKC560 AKC561")) {
    row.push_back({column, ""});
  }
  // In GBK an x and 74 characters make 149 bytes. A 75th would end at byte 151, so it is left out
  // entirely instead of being cut in half.
  row = With(With(With(row, "CO", "1"), "AAC004", "123456"), "AAB004", "x" + Repeated("厂", 74));
  CHECK(folder.Read("CXJG\\JS2026010120260131.xml") == ChargeFile({row}));
}

TEST_CASE_FIXTURE(LoggedInHost, "nothing is sent for a value that is not digits, or without a result folder") {
  // The values go into the SQL without quotes, so anything but digits is refused, and so is an
  // empty date.
  CHECK_HAS(Call("xmlycscfmxcx", {{"pi_jzjlh", "1 or 1=1"}})["po_msg"], "1 or 1=1");
  CHECK(Call("xmljsxxcx", {{"pi_jsksrq", "1)"}, {"pi_jszzrq", "2"}}).result == 2);
  CHECK(Call("xmljsxxcx", {{"pi_jsksrq", "1"}, {"pi_jszzrq", ""}}).result == 2);
  // A plain file with the name of the result folder keeps the folder from being created.
  folder.Write("CXJG", "a file in the way");
  CHECK(Call("xmlycscfmxcx", kVisit).Status() ==
        "-1|-1|创建目录" + folder.PathText("CXJG") + "发生失败，致使无法继续调用执行接口方法！");
  CHECK(server.TakeKeys().empty());
}

TEST_CASE_FIXTURE(LoggedInHost, "a query that fails part-way leaves the older file") {
  folder.Write(kChargeList, "older");
  // Errors can come at any stage: a later page refused, a count that is no number, an unknown
  // column, an empty row, a reply of the wrong kind, or too few rows. In the last case 29 rows and
  // then 10 give 39 of the 40 counted.
  const std::pair<SoapServer::Handler, std::string> cases[] = {
      {[](const SoapRequest& r) { return Has(r["sql"], ">= 31") ? Refusal("结果集为空") : ChargePages(40)(r); },
       "结果集为空"},
      {[](const SoapRequest&) {
         return Result(ChargeFile({{{"REC_CNT", "many"}}}));
       },
       "many"},
      {OnePage(Result(ChargeFile({{{"CO", "1"}, {"EXTRA", "x"}}}))), "EXTRA"},
      {OnePage(Result("<ROWDATA><ROW/></ROWDATA>")), ""},
      {OnePage(Result("<html><body>busy</body></html>")), ""},
      {OnePage(Fault("坏了")), "坏了"},
      {OnePage(Result("<ROWDATA/>")), "应有1条记录，实际只收到0条"},
      {[](const SoapRequest& r) { return Has(r["sql"], ">= 1 ") ? Result(ChargeFile(29)) : ChargePages(40)(r); },
       "应有40条记录，实际只收到39条"},
  };
  for (const auto& [handler, message] : cases) {
    server.On("querySQL", handler);
    const Answer answer = Call("xmlycscfmxcx", kVisit);
    CHECK_STARTS(answer.Status(), "-1|-1|");
    CHECK_HAS(answer["po_msg"], message);
    CHECK(LastLogBlock().at(7) == "返回结果：-1");
  }
  server.On("getQuerySQL", Fault("坏了"));
  CHECK(Call("xmlycscfmxcx", kVisit)["po_msg"] == "向服务器请求获取已上传住院费用明细SQL查询语句时发生发生异常！坏了");
  // The file is replaced only after every page has arrived and been checked, so the old content
  // survives all these failures.
  CHECK(folder.Read(kChargeList) == "older");
}
