// The finger-vein check: alone, before a registration and as an outpatient's re-check.
#include "stand-ins/mishaps.h"
#include "stand-ins/vein_device.h"
#include "support/residents_host.h"

namespace {

struct VeinHost : ResidentsHost {
  VeinDevice& device = *StandInVeinDevice() = VeinDevice();
};

}  // namespace

TEST_CASE_FIXTURE(VeinHost, "a template is captured for the service's challenge and verified") {
  const std::string request = Row({{"aac002", "99&amp;1"}, {"AKB066", "5"}, {"AAE013", "备注"}, {"CKE802", "8"}});
  server.On("SGSWRU005", Result("<R><po_fhz>0</po_fhz><challengeID>挑战</challengeID></R>"));  // saved as UTF-8
  const std::string halfCharacter = "\xC8";
  const Fields details = {{"SGSWSB006", "<AKB066>5</AKB066>\r<AAE013>备注</AAE013>\r<CKE802>8</CKE802>"},
                          {"SGSWSB005", "<AKB066></AKB066>\r<AAE013></AAE013>\r<CKE802></CKE802>"}};
  for (const auto& [code, detail] : details) {
    device = {.veinTemplate = "VEIN" + halfCharacter};
    CHECK(Send(code, request) == 1);
    CHECK(device.calls == "init;capture 挑战;terminate;");
    CHECK(folder.Read(kRequestFile) ==
          "<?xml version=\"1.0\" encoding=\"GBK\" ?>\r<ROW>\r<VER>1.1</VER>\r<GROUPNAME>99&amp;1</GROUPNAME>\r" +
              detail + "\r<VEINTEMPLATE>VEIN?</VEINTEMPLATE>\r</ROW>\r\n");
    CHECK(server.TakeKeys() == Texts{Question("SGSWRU005"), "SGSWRU005", Question("SGSWRU006"), "SGSWRU006"});
  }
}

TEST_CASE_FIXTURE(VeinHost, "a check that fails says why, and the device is always stopped") {
  const std::pair<VeinDevice, std::string> cases[] = {
      {{.initResult = 3}, "初始化指静脉设备出错，错误代码为:3"},
      {{.captureResult = -4}, "指静脉获取指纹出错，错误代码为:-4"},
      {{.veinTemplate = std::string(2000, 't')}, "指静脉获取指纹出错，设备返回的模板数据过长"},
      {{.veinTemplate = "t\x01t"}, "指静脉获取指纹出错，设备返回的模板数据含有控制字符"},
  };
  for (const auto& [broken, message] : cases) {
    device = broken;
    CHECK(Send("SGSWSB005", Row({})) == -1);
    CHECK(ReplyFile() == ErrorReply(message));
    CHECK(device.calls.ends_with("terminate;"));
  }
  for (const std::string code : {"SGSWRU006", "SGSWRU005"}) {
    device = {};
    server.On(code, Refusal("不符"));
    CHECK(Send("SGSWSB005", Row({})) == -1);
    CHECK_HAS(ReplyFile(), "不符");
  }
  CHECK(device.calls == "");
}

TEST_CASE_FIXTURE(VeinHost, "a fault in the capture library fails the call, and the device is stopped once") {
  for (const std::string& step : Words("init capture terminate")) {
    for (const auto mishap : kMishaps) {
      device = {.faultsIn = step, .mishap = mishap};
      CHECK(Send("SGSWSB005", Row({})) == -1);
      CHECK_STARTS(ReplyFile(), ErrorReplyStart("指静脉设备程序发生异常"));
      CHECK(Occurrences(device.calls, "terminate;") == 1);
    }
  }
  device = {};
  CHECK(Send("SGSWSB005", Row({})) == 1);
}

TEST_CASE_FIXTURE(VeinHost, "a registration carries the check's outcome, which a value cannot forge") {
  const std::string forged = "&lt;/CZYXM&gt;&lt;IFE047&gt;1";
  const std::string request = Row({{"AAC002", "99"}, {"AAZ211", "11"}, {"czyxm", forged}, {"CZYBH", "U42"}});
  CHECK(Send("ZYRZ001", request) == 1);
  CHECK(server.Take().back()["inXml"] ==
        "<?xml version=\"1.0\" "
        "encoding=\"GBK\"?>\r<ROW>\r<IFE047>1</IFE047>\r<AAZ217></AAZ217>\r<AAC002>99</AAC002>\r<CZYXM>" +
            forged + "</CZYXM>\r<CZYBH>U42</CZYBH>\r</ROW>\r\n");
  CHECK(ReplyFile() == Success());

  const std::string mismatch = "<R><po_fhz>-1</po_fhz><po_msg>不符</po_msg></R>";
  server.On("SGSWRU006", Result(mismatch));
  CHECK(Send("ZYRZ005", request) == 1);
  const std::vector<SoapRequest> sent = server.Take();
  REQUIRE(sent.size() == 5);  // no card-check question for the registration itself
  CHECK(sent[4]["inXml"] ==
        "<?xml version=\"1.0\" encoding=\"GBK\" ?>\r<ROW>\r<IFE047>0</IFE047>\r<AAZ217></AAZ217>\r<AAC002>99</AAC002>\r"
        "<AAZ211>11</AAZ211>\r<CZYXM>" +
            forged + "</CZYXM>\r<CZYBH>U42</CZYBH>\r</ROW>\r\n");
  CHECK(ReplyFile() == Utf8(mismatch) + "\r\n");
}

TEST_CASE_FIXTURE(VeinHost, "an outpatient request goes out only after a re-check that really passed") {
  const std::string request = Row({{"PI_AKA131", "4"}, {"PI_AAC002", "9&lt;9"}});
  const std::string recheck = "<?xml version=\"1.0\" encoding= \"GBK\"?><ROW><AAC002>9&lt;9</AAC002></ROW>\r\n";
  CHECK(Send("MZBX003", request) == 1);
  const std::vector<SoapRequest> sent = server.Take();
  CHECK(sent.at(2)["inXml"] == recheck);
  CHECK(sent.back().Values() == "MZBX003 " + request + "\r\n op7 s3cret ");

  const FileLock oldSuccess(folder.Path(kReplyFile));
  CHECK(Send("MZBX003", request) == -1);
  CHECK(server.TakeKeys().back() == "SGSWRU005");
  CHECK(folder.Read(kRequestFile) == recheck);
}
