// The archive's categories, fetched at login, and the scans that they start.
#include "stand-ins/archive_scanner.h"
#include "stand-ins/mishaps.h"
#include "support/residents_host.h"

namespace {

std::string Category(const std::string& business, const std::string& n, const Fields& more = {}) {
  return "\n <ROW>" +
         Elements({{"LSHQZ", "P" + n},
                   {"ywlb", business},
                   {"DAFLBM", "B" + n},
                   {"DAFLMC", "类" + n},
                   {"DATMMC", "题" + n}}) +
         Elements(more) + "</ROW>\n";
}

const std::string kRequest = Row({{"PI_AAZ217", "7&amp;7"}, {"PI_YWLB", "zy"}, {"PI_DARQ", "0301"}, {"PI_XM", "张三"}});

struct ArchiveHost : ResidentsHost {
  ArchiveHost() {
    const std::string rows =
        Category("ZY", "1") + Category("MZ", "2", {{"DAURL", "http://a/"}}) + Category("Zy", "3") + "<ROW/>";
    server.On("YYDA000", Result("<R><po_fhz>1</po_fhz><list><rowdata>" + rows + "</rowdata></list></R>"));
    folder.Write(kRequestFile, Row({}));
    LogIn();
  }

  int Scan(const std::string& code, const std::string& request = kRequest) {
    folder.Write(kRequestFile, request);
    return Call("FileScan", {{"afunccode", code}}).result;
  }
};

}  // namespace

TEST_CASE_FIXTURE(ArchiveHost, "every category of the business gets a scan by a scanner of its own") {
  ArchiveScanner scanner;
  scanner.newAddress = L"http://b/";
  server.On("YYDA901", Result(Success({{"PO_XM", "李四"}})));
  CHECK(Send("YYDA001", kRequest) == 1);
  CHECK(server.TakeKeys() == Texts{Question("YYDA901"), "YYDA901"});
  CHECK(scanner.scans == Texts{"0|P17&7|B1|类1|???|0301李四的题1|yyjg1001|http://a/",
                               "0|P37&7|B3|类3|???|0301李四的题3|yyjg1001|http://b/"});
  CHECK(scanner.objectsMade == 2);
  CHECK(scanner.objectsAlive == 0);
}

TEST_CASE_FIXTURE(ArchiveHost, "YYDA004 is closed by a further request") {
  ArchiveScanner scanner;
  CHECK(Scan("YYDA004") == 1);
  CHECK(server.Take().back().Values() ==
        "YYDA904 <?xml version=\"1.0\" encoding=\"GBK\" "
        "?>\r<ROW>\r<PI_AAZ217>7&amp;7</PI_AAZ217>\r<PI_YWLB>zy</PI_YWLB>\r</ROW>\r\n op7 s3cret ");
  server.On("YYDA904", Fault("坏了"));
  CHECK(Scan("YYDA004") == -1);
  CHECK(scanner.scans.size() == 4);
}

TEST_CASE_FIXTURE(ArchiveHost, "an archive is filed under the login in force, or under the bureau") {
  ArchiveScanner scanner;
  server.On("hisLogin", Result(Success({{"orgid", "2002"}, {"orgname", "二院"}, {"xtjgdm", "990100"}})));
  server.On("YYDA000", Fault("坏了"));  // the categories of the earlier login stay
  REQUIRE(Call("ConnectAppServer_cxjb").result == 1);
  const std::string request = Replaced(kRequest, "zy", "MZ");
  CHECK(Scan("YYDA005", request) == 1);
  server.On("YYDA905", Result(Success({{"PO_BAE007", "55"}, {"PO_BAE102", "66"}, {"PO_DARQ", "0909"}})));
  CHECK(Scan("YYDA005", request) == 1);
  CHECK(scanner.scans ==
        Texts{"0|P2|B2|类2|???|的题2|yyjg2002|http://a/", "0|P255|B2|类2|???|0909二院的题2|ybj66|http://a/"});
}

TEST_CASE_FIXTURE(ArchiveHost, "a scan that cannot start says why") {
  CHECK(Scan("YYDA001") == -1);
  CHECK(ReplyFile() == ErrorReply("档案系统控件尚未正确安装或设置"));

  ArchiveScanner scanner;
  for (const std::string business : {"XX", ""}) {
    CHECK(Scan("YYDA001", Row({{"PI_YWLB", business}})) == -1);
    CHECK(ReplyFile() == ErrorReply("传入的业务类别" + business + "为错误编号"));
  }
  scanner.result = E_FAIL;
  CHECK(Scan("YYDA001") == -1);
  CHECK(scanner.scans.size() == 1);

  server.On("YYDA901", Refusal("无此人"));
  CHECK(Scan("YYDA001") == -1);
  CHECK_HAS(ReplyFile(), "无此人");

  server.Forget("YYDA901");
  server.On("YYDA000", Result("<R><po_fhz>0</po_fhz><ROWDATA>" + Category("ZY", "1") + "</ROWDATA></R>"));
  LogIn();
  CHECK(Scan("YYDA001") == -1);
  CHECK(ReplyFile() == ErrorReply("传入的业务类别zy为错误编号"));
}

TEST_CASE_FIXTURE(ArchiveHost, "a fault in the scanner fails the scan, unless that has started already") {
  ArchiveScanner scanner;
  for (const std::string& method : Words("CreateInstance GetIDsOfNames Invoke Release")) {
    for (const auto mishap : kMishaps) {
      INFO(method);
      scanner.faultsIn = method;
      scanner.mishap = mishap;
      const bool hasStarted = method == "Release";
      CHECK(Scan("YYDA001") == (hasStarted ? 1 : -1));
      CHECK(ReplyFile() == (hasStarted ? Success() : ErrorReply("档案系统控件尚未正确安装或设置")));
      CHECK(scanner.objectsAlive == 0);
    }
  }
}
