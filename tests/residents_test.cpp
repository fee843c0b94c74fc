// Requests through the exchange files: the residents' dispatcher, its card check, and tavu_call.
#include "support/residents_host.h"

namespace {

const Fields kCardFields = {{"PI_ICK_READERPORT", "1"}, {"PI_ICK_CARDPWD", kCardPin}};
const std::string kLoadFailure =
    "接口装载入参文档RequestParams.xml时发生失败！\r请检查该文档内容是否正确。错误信息如下：\r";
const std::string kCallFailure = "接口程序请求城乡居民医保应用服务时发生异常，致使接口功能调用失败！错误信息如下：\r";

}  // namespace

TEST_CASE_FIXTURE(ResidentsHost, "a request is asked about, sent as it stands and logged") {
  const std::string request = kGbkDeclared + std::string("\r\n<任意 a='1'>\r\n <X>乗&amp;</X>\r\n</任意>");
  CHECK(Send("zyrz001", "\r\n" + request + "\x1A") == 1);
  const std::vector<SoapRequest> sent = server.Take();
  REQUIRE(sent.size() == 2);
  CHECK(sent[0].Values() == Question("zyrz001") + " " + request + " op7 s3cret ");
  CHECK(sent[1].Values() == "zyrz001 " + request + " op7 s3cret ");
  CHECK(ReplyFile() == Success());
  CHECK(LastLogBlock() == Texts{"调用函数: callService_cxjb", "交易代码: zyrz001", "返回值：1"});
  CHECK(reader.calls.empty());
}

TEST_CASE_FIXTURE(ResidentsHost, "the reply file's bytes match its declaration") {
  const std::string rare = "\xF0\xA0\x80\x80";
  const std::string gbk = kGbkDeclared;
  const Fields replies = {
      {Utf8(gbk + "<R>\r\n<a b='1'/>张</R>"), gbk + "<R>\r\n<a b='1'/>张</R>"},
      {Utf8("\n<R>张") + rare + "</R>", Utf8("<R>张") + rare + "</R>"},
      {Utf8(gbk + "<R>张<![CDATA[<") + rare + "]]></R>", gbk + "<R>张&lt;&#131072;</R>"},
  };
  for (const auto& [reply, file] : replies) {
    server.On("X", Result(reply, CP_UTF8));
    CHECK(Send("X", Row({})) == 1);
    CHECK(ReplyFile() == file);
  }
}

TEST_CASE_FIXTURE(ResidentsHost, "a failed request leaves the error reply") {
  const struct {
    std::string key;
    Reply reply;
    std::string message;
    bool isLogged;
  } cases[] = {
      {Question("X"), Refusal("停用"), "对不起，向服务器端调用请求【是否需读卡校验】后返回错误信息：停用", false},
      {Question("X"), Result(Row({{"po_fhz", "7"}})),
       "对不起，向服务器端调用请求【是否需读卡校验】时，所返回的po_fhz = "
       "7，为未能识别的返回值！请与医(社)保局方的软件开发商联系。",
       false},
      {"X", Result("<ROW>"), "XML文档格式不正确", false},
      {"X", Fault("坏了"), kCallFailure + "坏了", true},
      {"X", Result(" \r\n"), kCallFailure + "坏了", true},  // a blank reply keeps the last error
  };
  for (const auto& [key, reply, message, isLogged] : cases) {
    server.On(key, reply);
    CHECK(Send("X", Row({})) == -1);
    CHECK_STARTS(ReplyFile(), ErrorReplyStart(message));
    CHECK(Has(Log(), "返回值：-1") == isLogged);
    server.Forget(key);
  }
  CHECK(Call("DisConnectAppServer_cxjb").result == 1);
  CHECK(Send("X") == -1);
  CHECK(ReplyFile() == ErrorReply(kNotLoggedIn));
}

TEST_CASE_FIXTURE(ResidentsHost, "a missing, malformed or locked exchange file is reported") {
  CHECK(Send("X") == -1);
  CHECK(ReplyFile() == ErrorReply(folder.PathText(kRequestFile) +
                                  "\r未能在程序运行目录下找到该用于接口调用作为入参的XML文件，致使无法调用接口！"));
  CHECK(Send("X", "<ROW>") == -1);
  CHECK_STARTS(ReplyFile(), ErrorReplyStart(kLoadFailure));
  folder.Remove(kRequestFile);  // once found, it is not looked for again
  CHECK(Send("X") == -1);
  CHECK_STARTS(ReplyFile(), ErrorReplyStart(kLoadFailure));
  CHECK(server.TakeKeys().empty());

  folder.Write(kRequestFile, Row(kCardFields));
  {
    const FileLock lock(folder.Path(kRequestFile));
    CHECK(Send("MTBX006") == -1);  // the PIN cannot be masked
    CHECK(folder.Read(kRequestFile) == Row(kCardFields));
    CHECK(server.TakeKeys() == Texts{Question("MTBX006"), "Q100_sz"});
  }
  folder.Write(kReplyFile, "older");
  const FileLock lock(folder.Path(kReplyFile));
  CHECK(Send("X") == -1);
  CHECK(LastError() == folder.PathText(kReplyFile) +
                           "\r无法保存生成该接口调用返回结果文件，致使调用接口发生失败！\r请检查该文件是否处于打开使用"
                           "状态，或是其它原因。");
  CHECK(ReplyFile() == "older");
}

TEST_CASE_FIXTURE(ResidentsHost, "a request that cannot be read is not rewritten, and nothing goes out") {
  for (const std::string& code : Words("ZYRZ001 ZYRZ005 YYDA004 YYDA001 SGSWSB006 MZBX003")) {
    for (const std::string& request : {Row({{"CZYXM", "A&B"}}), std::string("<ROW><CZYXM>王芳</CZYXM></ROW>"), {}}) {
      INFO(code, ": ", request);
      request.empty() ? folder.Remove(kRequestFile) : folder.Write(kRequestFile, request);
      CHECK(Send(code) == -1);
      CHECK_STARTS(ReplyFile(), ErrorReplyStart(kLoadFailure));
      CHECK(folder.Read(kRequestFile) == request);
      CHECK(server.TakeKeys().empty());
    }
  }
}

TEST_CASE_FIXTURE(ResidentsHost, "a card check masks every PIN, and adds the card's data for MTBX006") {
  Fields request = kCardFields;
  request.insert(request.end(), {{"pi_ick_cardpwd", "999999"}, {"PI_BKC142", "60.5"}});
  Fields sent = {
      {"PI_ICK_READERPORT", "1"}, {"PI_ICK_CARDPWD", "******"}, {"pi_ick_cardpwd", "******"}, {"PI_BKC142", "60.5"}};
  server.On(Question("X"), Result(Row({{"po_fhz", " 1 "}})));
  CHECK(Send("X", Row(request)) == 1);
  CHECK(server.Take().back()["inXml"] == Row(sent));
  CHECK(reader.calls.at(2) == "4001(<PASS>246813</PASS>)");
  CHECK_HAS(Log(), "  |__调用函数: (接口内部自动调用)ReadCardInfo\r\n  |__返回值：True\r\n");

  CHECK(Send("MTBX006", Row(request)) == 1);
  sent.insert(sent.end(),
              {{"PI_ICK_AAC002", "990100198001010011"}, {"PI_ICK_AAC003", "张三"}, {"PI_ICK_AAZ500", "A12345678"}});
  for (const std::string& name : Words("PSAM AAZ501 AAZ503 AAZ508 AAZ507 AAZ505 AAB301 BAA008"))
    sent.push_back({"PI_ICK_" + name, ""});
  CHECK(server.Take().back()["inXml"] == Row(sent));
  CHECK(folder.Read(kRequestFile) == Row(sent));

  reader.calls.clear();
  CHECK(Send("MTBX006") == -1);  // repeated as it stands, with the mask for a PIN
  CHECK(ReplyFile() == ErrorReply("从接口调用请求入参文件RequestParams.xml中：未能获取到PI_ICK_CARDPWD入参数值！"));
  CHECK(reader.calls.empty());
}

TEST_CASE_FIXTURE(ResidentsHost, "a card check that fails stops the request") {
  const std::string from = "从接口调用请求入参文件RequestParams.xml中：";
  reader.answers["iReadCardBas"] = {-2};
  const std::pair<Fields, std::string> cases[] = {
      {{}, from + "未能获取到PI_ICK_READERPORT入参数值！未能获取到PI_ICK_CARDPWD入参数值！"},
      {{{"PI_ICK_READERPORT", "COM1"}, {"PI_ICK_CARDPWD", "1"}, {"PI_BKC142", "1E15"}},
       from + "读取到的PI_ICK_READERPORT入参不是有效的整型数值！读取到的PI_BKC142入参不是有效的金额数值！"},
      {kCardFields, "读卡错误代码：-2；读卡错误信息：iReadCardBas读卡发生错误：无卡"},
  };
  for (const auto& [request, message] : cases) {
    CHECK(Send("MTBX006", Row(request)) == -1);
    CHECK(ReplyFile() == ErrorReply(message));
    CHECK(server.TakeKeys() == Texts{Question("MTBX006")});
  }
}

TEST_CASE_FIXTURE(ResidentsHost, "an outpatient request can ask for the card to be checked again") {
  CHECK(Send("MZBX003", Row({{"PI_AKA131", "1"}})) == -1);
  CHECK(ReplyFile() == ErrorReply("门诊划卡校验出错:卡号或身份证号码或姓名与上一次读卡信息不一致"));
  CHECK(Send("MZBX003", Row({{"PI_AKA131", "2"}})) == 1);
  Call("ReadCardInfo");
  CHECK(Send("MZBX003", Row({{"PI_AKA131", "1"}})) == 1);
}

TEST_CASE_FIXTURE(ResidentsHost, "a resident's card read adds the card number to the service's reply") {
  server.On("CXJB001", Result("<ROW k='&quot;' xmlns='urn:r'>\n<XM xmlns:a='urn:a'>张三</XM>\n</ROW>"));
  CHECK(Call("ReadCardInfo_cxjb").result == 1);
  CHECK(server.Take().back()["inXml"] == Row({{"PI_SFBZ", "990100198001010011"}, {"PI_CRBZ", "1"}}));
  CHECK(ReplyFile() == Utf8("<ROW k=\"&#34;\" xmlns=\"urn:r\">\n<XM "
                            "xmlns:a=\"urn:a\">张三</XM>\n<PO_CARDID>A12345678</PO_CARDID></ROW>"));
  CHECK(LastLogBlock() == Texts{"调用函数: ReadCardInfo_cxjb", "返回值：1"});

  const std::pair<Reply, std::string> failures[] = {
      {Result("<row/>"), "未能在返回值XML文档中正确写入社保卡号，造成读卡操作发生失败！"},
      {Fault("坏了"), "根据社保卡上的身份证号从系统查询参保人基本资料信息时发生失败：\r" + kCallFailure + "坏了"},
  };
  for (const auto& [reply, message] : failures) {
    server.On("CXJB001", reply);
    CHECK(Call("ReadCardInfo_cxjb").result == -1);
    CHECK(ReplyFile() == ErrorReply(message));
  }
  folder.Write(kReplyFile, "older");
  CHECK(Call("ReadCardInfo_cxjb", {{"acardpasswd", ""}}).result == -1);
  CHECK(ReplyFile() == "older");
}

TEST_CASE_FIXTURE(ResidentsHost, "the residents' login is a connect that reports in the reply file") {
  CHECK(Call("ConnectAppServer_cxjb").result == -1);
  CHECK(ReplyFile() == ErrorReply("密码错误"));
  CHECK(Call("ConnectAppServer_cxjb", {{"aloginid", kOperator}, {"auserpwd", kPassword}}).result == 1);
  CHECK(LastLogBlock().at(3) == "传入参数: Pi_Xzqh=990100; operID=op7; operpsw=*****; ……（其它省略）");
}

TEST_CASE_FIXTURE(Host, "without the residents' module its exports fail with one message") {
  folder.Append("server.ini", "SICARD_SVR_IP=");
  Call("hisLogin", {{"operpsw", kPassword}});
  CHECK(boxes.Take().size() == 1);
  CHECK(server.TakeKeys() == Texts{"hisLogin", "querySQL"});
  folder.Write(kRequestFile, Row({}));
  for (const std::string& name : Words("CallService_cxjb ReadCardInfo_cxjb FileScan ConnectAppServer_cxjb tavu_call")) {
    Call("hqgrjbzl", {{"pi_xzqh", "another error"}});
    CHECK(Call(name).result == -1);
    CHECK_STARTS(LastError(), "城乡居民医保接口未能启动");
  }
  CHECK(server.TakeKeys().empty());
}

TEST_CASE_FIXTURE(Host, "tavu_call passes the files through in GBK, without a login") {
  const Inputs code = {{"pi_jydm", "X"}};
  CHECK_STARTS(Call("tavu_call", code).Status(), "-1|-90|");
  CHECK_STARTS(folder.Read(kReplyFile), ResidentsHost::ErrorReplyStart("执行接口出错，错误信息为:"));

  folder.Write(kRequestFile, "甲\r乙\n丙\xC8<");
  const std::string declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const std::string saved = declared + "\r\n<R><po_fhz>0</po_fhz><po_msg>好</po_msg></R>\r\n";
  server.On("X", Result(declared + "\n<R><po_fhz>0</po_fhz><po_msg>好</po_msg></R>"));
  CHECK(Call("tavu_call", code).Status() == "0|1|好");
  CHECK(server.TakeOne().Values() == "X 甲\r\n乙\r\n丙?<\r\n   ");
  CHECK(folder.Read(kReplyFile) == saved);

  const std::pair<Reply, std::string> failures[] = {{Refusal("不行"), "-10|-1|不行"},
                                                    {Result("<R/>"), "-10|0|(untouched)"},
                                                    {Result("<R>"), "-10|-99|解析结算信息出错，提示为："},
                                                    {Result(""), "-1|(untouched)|(untouched)"}};
  for (const auto& [reply, status] : failures) {
    server.On("X", reply);
    CHECK_STARTS(Call("tavu_call", code).Status(), status);
    CHECK(folder.Read(kReplyFile) == saved);
  }
  server.On("X", Fault("坏了"));
  CHECK(Call("tavu_call", code).Status() == "-1|-90|坏了");
  CHECK(Log().empty());
}
