// Reporting a card's temporary loss to the card authority.
#include "support/charge_files.h"
#include "support/host.h"

TEST_CASE_FIXTURE(LoggedInHost, "a report goes to the authority with the server's time, and is then recorded") {
  // The values test the cleaning of input: blanks around the card number are cut, & is escaped,
  // and the control character, which XML 1.0 forbids, becomes a question mark.
  CHECK(Call("ReportLossCard", {{"pi_ickh", " A&1 "}, {"pi_bz", "丢\x01失"}}).Status() == "1|1|");
  const std::vector<SoapRequest> sent = server.Take();
  // The order is fixed: the server's time is needed for the report, and the record contains both
  // the report and its answer.
  REQUIRE(sent.size() == 3);
  const std::string declared = R"(<?xml version="1.0" encoding="UTF-8"?>)";
  CHECK(sent[0]["sql"] == "select to_char(sysdate, 'yyyy-mm-dd hh24:mi:ss') CurSysTime from dual");
  // An input that the test does not set holds its own name, which is why pi_gmsfhm appears as a
  // value here.
  CHECK(sent[1]["in0"] ==
        declared +
            "<PASB><HEAD><YYBS>VOSB</YYBS><SJBBS>103</SJBBS><YWLX>10301</YWLX><DLYHDW>01</DLYHDW></HEAD>"
            "<detailDatas><detailData><SBKH>A&amp;1</SBKH><ZJHM>pi_gmsfhm</ZJHM><ZT>06</ZT><GSFS>2</GSFS>"
            "<GSSJ>2026-03-01 08:30:00</GSSJ><DLWDBH>1001</DLWDBH><DLYHMC>沃岭市第一医院</DLYHMC>"
            "</detailData></detailDatas></PASB>");
  // The p1 fields hold the inputs and outputs of the call, the p2 fields what was sent to the
  // authority and what it answered. The answer is also kept whole, escaped so that its tags are
  // text inside the record.
  const Fields record = {
      {"p1i_ickh", "A&amp;1"},
      {"p1i_grbh", "pi_grbh"},
      {"p1i_gmsfhm", "pi_gmsfhm"},
      {"p1i_sbr", "pi_sbr"},
      {"p1i_sbrsfhm", "pi_sbrsfhm"},
      {"p1i_jbr", "pi_jbr"},
      {"p1i_yjjg", "pi_yjjg"},
      {"p1i_bz", "丢?失"},
      {"p1o_fhz", "1"},
      {"p1o_msg", ""},
      {"p2i_yybs", "VOSB"},
      {"p2i_sjbbs", "103"},
      {"p2i_ywlx", "10301"},
      {"p2i_dlyhdw", "01"},
      {"p2i_sbkh", "A&amp;1"},
      {"p2i_zjhm", "pi_gmsfhm"},
      {"p2i_zt", "06"},
      {"p2i_gsfs", "2"},
      {"p2i_gssj", "2026-03-01 08:30:00"},
      {"p2i_dlwdbh", "1001"},
      {"p2i_dlyhmc", "沃岭市第一医院"},
      {"p2o_cljg", "0"},
      {"p2o_ccxx", "挂失成功"},
      {"p2o_response_xml", "&lt;PASB&gt;&lt;CLJG&gt;0&lt;/CLJG&gt;&lt;CCXX&gt;挂失成功&lt;/CCXX&gt;&lt;/PASB&gt;"}};
  CHECK(sent[2].Values() == "KWGL001 " + declared + Elements({{"ROW", Elements(record)}}) + " op7 s3cret ");
  CHECK(LastLogBlock().at(3) == "传入参数: Pi_Xzqh=; ……（其它省略）");

  // A value of 40 changes two codes in the report, DLYHDW from 01 to 02 and GSFS from 2 to 1,
  // joined below as "021". The new login is needed because the value is fetched then.
  server.On("querySQL", Result(ChargeFile({{{"AKB022", "40"}}})));
  LogIn();
  Call("ReportLossCard");
  const std::string report = server.Take().at(1)["in0"];
  CHECK(Between(report, "<DLYHDW>", "<") + Between(report, "<GSFS>", "<") == "021");
}

// The number of requests shows how far a call went. One means that the time could not be had, two
// that the report itself broke down, and three that the outcome was recorded, even where the
// authority refused.
TEST_CASE_FIXTURE(LoggedInHost, "the authority's answer alone decides the report") {
  const struct {
    std::string key;
    Reply reply;
    std::string status;
    size_t requests;
  } cases[] = {
      {"jblsgsqq", Result("not XML <CLJG> 0 </CLJG><CLJG>1</CLJG>"), "1|1|", 3},
      {"jblsgsqq", Result("<CLJG>1</CLJG><CCXX> 已挂失&amp; </CCXX>"), "-1|-1|已挂失&amp;", 3},
      {"jblsgsqq", Result("<cljg>0</cljg>"), "-1|-1|", 3},
      {"jblsgsqq", Result("0</CLJG></CCXX>x<CCXX>"), "-1|-1|", 3},
      {"jblsgsqq", Fault("坏了"), "-1|-1|调用社保卡务系统【社保卡临时挂失申请】接口功能时发生异常！坏了", 2},
      {"KWGL001", Fault("坏了"), "1|1|", 3},
      {"KWGL001", Result("not XML"), "1|1|", 3},
      {"KWGL001", Result(Row({{"po_fhz", "<a>1</a>"}})), "1|1|", 3},
      {"querySQL", Refusal("无时间"), "-1|-1|无时间", 1},
      {"querySQL", Fault("坏了"), "-1|-1|坏了", 1},
  };
  for (const auto& [key, reply, status, requests] : cases) {
    server.On(key, reply);
    CHECK(Call("ReportLossCard").Status() == status);
    CHECK(server.Take().size() == requests);
    // Brings back the standard reply, so that a case does not inherit the failure of the one
    // before.
    server.Forget(key);
  }
}
