// The SOAP client against what servers send, and against what is not SOAP at all.
#include "support/host.h"

namespace {

const std::string kPerson = "&lt;R>&lt;po_xm>&#x7B2C;&#xD840;&#xDC00;&lt;/po_xm>&lt;po_fhz> 1 &lt;/po_fhz>&lt;/R>";

Reply Chunked(const std::string& body, size_t sent = std::string::npos) {
  std::string chunks;
  for (size_t at = 0; at < body.size(); at += 9) {
    const std::string chunk = body.substr(at, 9);
    chunks += std::to_string(chunk.size()) + "\r\n" + chunk + "\r\n";
  }
  return {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + (chunks + "0\r\n\r\n").substr(0, sent)};
}

Reply Cut(Reply reply) {
  reply.http.resize(reply.http.size() - 20);
  return reply;
}

}  // namespace

TEST_CASE_FIXTURE(LoggedInHost, "the result is found however the server frames and names it") {
  const Reply replies[] = {
      Chunked(Envelope("<r><hqgrjbzlReturn xsi:type='string'>" + kPerson + "</hqgrjbzlReturn></r>")),
      {"HTTP/1.0 200 OK\r\n\r\n" + Envelope("\n <a:r xmlns:a='urn:a'>\n  <a:out>" + kPerson + "</a:out>\n </a:r>\n")},
      Http(200, Envelope("<r><return href='#id0'/></r><multiRef id='id0'>" + kPerson + "</multiRef>")),
      Http(200, Envelope(Utf8("<r><out><![CDATA[<R><po_xm>第?</po_xm><PO_FHZ>1</PO_FHZ></R>]]></out></r>"))),
  };
  for (const Reply& reply : replies) {
    server.On("hqgrjbzl", reply);
    const Answer person = Call("hqgrjbzl");
    CHECK(person.result == 1);
    CHECK_STARTS(person["po_xm"], "第?");
  }
}

TEST_CASE_FIXTURE(LoggedInHost, "a parameter arrives as it was passed, or is not sent") {
  const std::string text = "<a b=\"c\">乗 & ]]> \r\n\r\t";
  CHECK(Call("zhuanYuanDj", {{"pi_zydjxml", text}}).result == 1);
  CHECK(server.TakeOne()["zydjXml"] == text);
  CHECK_STARTS(Call("zhuanYuanDj", {{"pi_zydjxml", "\x01"}}).Status(), "-1|-1|zhuanYuanDj接口功能调用发生异常！");
  CHECK(server.TakeKeys().empty());
}

// A card read shows which it was: "-90" for the transport, "-1" for a fault and for nonsense.
TEST_CASE_FIXTURE(LoggedInHost, "transport failures are told from faults, and no request is sent again") {
  const struct {
    const char* what;
    Reply reply;
    std::string status;
  } cases[] = {
      {"dropped", DroppedConnection(), "-90"},
      {"cut", Cut(Result(Success())), "-90"},
      {"cut chunks", Chunked(Envelope("<r><out>" + kPerson + "</out></r>"), 200), "-90"},
      {"no body", Http(200, ""), "-90"},
      {"wrong path", Http(404, "<html><body>Not found<br></body></html>"), "-90"},
      {"a result under an error status", {Replaced(Result(Success()).http, " 200 ", " 500 ")}, "-90"},
      {"redirect", Http(307, "", "Location: /web/services/TavuZgybService\r\n"), "-90"},
      {"challenge", Http(401, "", "WWW-Authenticate: Basic realm=\"r\"\r\n"), "-90"},
      {"fault", Fault("系统忙"), "-1|系统忙"},
      {"not SOAP", Http(200, "<html/>"), "-1|"},
      {"null result", Http(200, Envelope("<r><out xsi:nil='true'/></r>")), std::string("-10|") + kUntouched},
  };
  for (const auto& [what, reply, status] : cases) {
    INFO(what);
    server.On("Q100_sz", reply);
    CHECK_STARTS(Call("ReadCardInfo").Status(), "-1|" + status);
    CHECK(server.TakeKeys() == Texts{"Q100_sz"});
  }
}

TEST_CASE_FIXTURE(LoggedInHost, "XML from outside expands no entity and cannot exhaust the stack") {
  folder.Write("secret.txt", "1");
  const std::string external =
      "<!ENTITY e SYSTEM 'file:///" + Replaced(Utf8(folder.PathText("secret.txt")), "\\", "/") + "'>";
  const std::string replies[] = {
      "<!DOCTYPE R [<!ENTITY e '1'>]><R><PO_FHZ>&e;</PO_FHZ></R>",
      "<?xml version='1.0'?> <!--> --><?pi?>\n<!DOCTYPE R [" + external + "]><R><PO_FHZ>1</PO_FHZ><a>&e;</a></R>",
      "<R><PO_FHZ>1</PO_FHZ>" + Repeated("<a>", 100000) + Repeated("</a>", 100000) + "</R>",
      "<?xml version='1.0'?>\xEF\xBB\xBF<!DOCTYPE R><R><PO_FHZ>1</PO_FHZ></R>",
      "<?xml encoding='GBK'?><R><PO_FHZ>1</PO_FHZ></R>",
      "<R><PO_FHZ>1</PO_FHZ><a><b/></a></R>",
      "<R><PO_FHZ>1</PO_FHZ><a>&undefined;</a></R>",
      "",
  };
  for (const std::string& reply : replies) {
    INFO(reply.substr(0, 60));
    server.On("hqgrjbzl", Result(reply, CP_UTF8));
    CHECK_STARTS(Call("hqgrjbzl").Status(), "2|-1|hqgrjbzl接口功能调用发生异常！");
  }
}

TEST_CASE_FIXTURE(Host, "a server that is down fails the login") {
  const DeadPort down;
  folder.Write("server.ini", "[CONFIG]\nAPP_SVR_IP= \"127.0.0.1\" \nAPP_SVR_PORT=" + down.Port());
  const Answer login = Call("hisLogin");
  CHECK_STARTS(login.Status(), "-1|-1|hisLogin接口功能调用发生异常！");
  CHECK_HAS(login["po_msg"], "http://127.0.0.1:" + down.Port() + "/web/services/TavuZgybService");
}

TEST_CASE_FIXTURE(LoggedInHost, "a silent server is given up after a minute" * doctest::test_suite("slow")) {
  server.On("fyjs_new", Reply{.delay = INFINITE});
  const DWORD start = GetTickCount();
  CHECK_STARTS(Call("fyjs_new").Status(), "2|-1|fyjs_new接口功能调用发生异常！");
  CHECK((GetTickCount() - start + 1000) / 15000 == 4);
  CHECK(server.TakeKeys() == Texts{"fyjs_new"});
}

TEST_CASE_FIXTURE(LoggedInHost, "the card authority may take longer than that" * doctest::test_suite("slow")) {
  server.On("jblsgsqq", Reply{Result("<CLJG>0</CLJG>").http, 64000});
  CHECK(Call("ReportLossCard").result == 1);
}
