// Payments from a card's account.
#include "support/host.h"

namespace {
constexpr char kCardChanged[] = "-99|card_changed|卡号或身份证号码或姓名与上一次读卡信息不一致";
}

TEST_CASE_FIXTURE(LoggedInHost, "one card read pays once") {
  const struct {
    std::string name, request, message;
  } cases[] = {
      {"hkgl", "A12345678 pi_fyze pi_hklb pi_jbr op7 s3cret  990100198001010011 张三", ""},
      {"hkgl_fntbiz", "pi_cardid pi_fyze pi_hklb U42 op7 s3cret  pi_aac002_card pi_aac003_card",
       "hkgl_fntbiz 接口方法调用执行成功！"},
  };
  for (const auto& [name, request, message] : cases) {
    Call("ReadCardInfo");
    server.Take();
    const Answer payment = Call(name);
    CHECK(payment.Status() == "1|1|" + message);
    CHECK(Texts{payment["po_hklsh"], payment["po_zhzfje"], payment["po_zfzfje"]} == Texts{"HK31", "30.5", "0"});
    CHECK(LastLogBlock().at(2) == "调用函数: " + name);
    CHECK(LastLogBlock().at(3) == "传入参数: Pi_Xzqh=990100; ……（其它省略）");

    folder.Remove("SysLog.txt");
    CHECK(Call(name).Status() == kCardChanged);
    CHECK(server.TakeOne().Values() == request);
    CHECK(Log().empty());
  }
}

TEST_CASE_FIXTURE(LoggedInHost, "only the card that was read pays, unless it is from outside the province") {
  Call("ReadCardInfo_sfrd");
  for (const std::string field : {"A12345678", "990100198001010011", "张三"}) {
    reader.answers["iReadCardBas"].output = Replaced(kCardText, field, "other");
    CHECK(Call("hkgl").Status() == kCardChanged);
  }
  reader.answers["iReadCardBas"].output = kCardText;
  CHECK(Call("ReadCardInfo_sfrd", {{"pi_cardpasswd", ""}}).result == -1);  // which does not forget the card
  server.On("hkgl", Refusal("余额不足"));
  const Answer refused = Call("hkgl");
  CHECK(refused.Status() == "-1|-1|余额不足");
  CHECK(refused["po_hklsh"] == kUntouched);
  CHECK(Call("hkgl").result == -1);  // nor does a refusal

  server.Forget("hkgl");
  CHECK(Call("ReadCardInfo", {{"pi_cardpasswd", ""}}).result == -1);  // but this does
  CHECK(Call("hkgl").Status() == kCardChanged);
  reader.answers["iReadCardBas"].output = Replaced(kCardText, "990100|", "110100|");
  CHECK(Call("hkgl").result == 1);
}

TEST_CASE_FIXTURE(LoggedInHost, "no payment is sent when the card cannot be authenticated") {
  Call("ReadCardInfo");
  server.Take();
  reader.answers["iReadCardBas"].code = -2201;
  const std::pair<Reply, std::string> cases[] = {
      {Result(""), "-99|-10|"}, {DroppedConnection(), "-99|-90|"}, {Fault("坏了"), "-1|-1|坏了"}};
  for (const auto& [reply, status] : cases) {
    server.On("C500", reply);
    CHECK_STARTS(Call("hkgl", {{"po_fhz", "1"}}).Status(), status);
    CHECK(server.TakeKeys() == Texts{"C500"});
  }
}

TEST_CASE_FIXTURE(LoggedInHost, "a card without a region is not taken for one from outside the province") {
  for (const std::string& text : {Repeated("|", 11), Replaced(kCardText, "990100|", "\" \"|")}) {
    reader.answers["iReadCardBas"].output = text;
    CHECK(Call("ReadCardInfo").Status() == "-1|-1|读卡发生错误：读卡器返回的卡信息不完整");
    CHECK(Call("hkgl_fntbiz").Status() == "-99|-1|读卡发生错误：读卡器返回的卡信息不完整");
    CHECK(server.TakeKeys().empty());
  }
}
