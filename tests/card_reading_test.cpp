// From the card in the reader to its holder's data.
#include "support/host.h"

namespace {

const std::string kDeclared = R"(<?xml version="1.0" encoding="utf-8" ?>)";
const std::string kForeignCard = Replaced(kCardText, "990100|", "110100|");

}  // namespace

TEST_CASE_FIXTURE(LoggedInHost, "a card of the province is read, its PIN verified and its holder queried") {
  const Answer card = Call("ReadCardInfo");
  CHECK(card.Status() == "1|1|成功");
  CHECK(reader.calls == Texts{"iReadCardBas(3)", "1001()", "4001(<PASS>246813</PASS>)", "1002(<DATA>00</DATA>)"});
  CHECK(server.TakeOne().Values() == "Q100_sz " + kDeclared +
                                         "<input><aac002>990100198001010011</aac002><aac003>张三</"
                                         "aac003><aaz500>A12345678</aaz500><aae155>T77</aae155>"
                                         "<aaz501>ID0042</aaz501><aab034>990100</aab034><aae120>1</aae120><aae140>310</"
                                         "aae140><zdbm>ZD01</zdbm></input>"
                                         " op7 s3cret ");
  const Fields outputs = {{"po_dwmc", "沃岭纺织厂"},
                          {"po_cardid", "A12345678"},
                          {"po_sfzhm", "990100198001010011"},
                          {"po_name", "张三"},
                          {"po_sex", "男"},
                          {"po_folk", "汉"},
                          {"po_birthplace", "沃岭"},
                          {"po_birthdate", "19800101"},
                          {"po_acntbalance", "860.50"}};
  for (const auto& [output, value] : outputs) CHECK(card[output] == value);
  CHECK(Log().empty());

  reader.calls.clear();
  reader.answers["iReadCardBas"].output = kForeignCard;
  CHECK(Call("ReadCardInfo", {{"pi_cardpasswd", ""}}).result == 1);
  CHECK(reader.calls == Texts{"iReadCardBas(3)"});

  Call("database_disconnect");
  CHECK(Call("ReadCardInfo").Status() == std::string("2|(untouched)|") + kNotLoggedIn);
}

TEST_CASE_FIXTURE(LoggedInHost, "a card that the reader cannot authenticate is read in two steps") {
  reader.answers["iReadCardBas_HSM_Step1"].output = "a&b|Z<9 |";
  const struct {
    int code;
    std::string key, passed;
  } cases[] = {
      {-2201, "K", "K||"}, {-2202, "K|L", "K|L|"}, {-2203, "K|L|M", "K|L|M"}, {-24, "", "||"}, {-27272, "億", "億||"}};
  for (const auto& [code, key, passed] : cases) {
    reader.calls.clear();
    reader.answers["iReadCardBas"] = {code};
    server.On("C500", Result(Row({{"inst", "overruled"}, {"INST", key}, {"po_fhz", "0"}})));
    CHECK(Call("ReadCardInfo").result == 1);
    CHECK(reader.calls.at(1) == "iReadCardBas_HSM_Step1(3)");
    CHECK(reader.calls.at(2) == "iReadCardBas_HSM_Step2(" + passed + ")");
    const std::vector<SoapRequest> requests = server.Take();
    CHECK(requests.at(0)["str_xml"] ==
          kDeclared +
              "<inputxml><keyword>a&amp;b|Z&lt;9 |</keyword><aab301>990100</aab301><baa008>990100</baa008>"
              "<typemode>246</typemode><aac002/><aaz500/><aae013/><zdbm>Z&lt;9</zdbm>"
              "<BussinessType>01</BussinessType></inputxml>");
    CHECK_HAS(requests.at(1)["str_xml"], "<aae120>0</aae120>");
  }
}

TEST_CASE_FIXTURE(LoggedInHost, "the card's fields keep their places whatever they hold") {
  const Fields names = {{" MARY ANN ", "MARY ANN"},   {"億億", "億億"}, {"\"A|\"\"B\"", "A|\"B"},
                        {"A&<B>", "A&amp;&lt;B&gt;"}, {"", ""},         {"张\xC8 ", "张?"},
                        {"\xC8<三", "?&lt;三"}};
  for (const auto& [onCard, sent] : names) {
    reader.answers["iReadCardBas"].output = Replaced(kCardText, "张三", onCard);
    CHECK(Call("ReadCardInfo").result == 1);
    CHECK_HAS(server.TakeOne()["str_xml"],
              "<aac003>" + sent + "</aac003><aaz500>A12345678</aaz500><aae155>T77</aae155>");
  }
  reader.answers["iReadCardBas"].output = Replaced(kCardText, "ZD01", "ZD01" + Repeated("\xFF", 29));
  Call("ReadCardInfo");
  CHECK_HAS(server.TakeOne()["str_xml"], "<zdbm>ZD01</zdbm>");
  Call("ReadCardInfo_sfrd");
  const SoapRequest identityCheck = server.TakeOne();
  CHECK(identityCheck.key == "SFRD");
  CHECK_FALSE(Has(identityCheck["str_xml"], "<zdbm>ZD01</zdbm>"));
}

TEST_CASE_FIXTURE(LoggedInHost, "what goes wrong in the reader is reported, and the holder is not queried") {
  const struct {
    std::string entry;
    CardReader::Answer answer;
    std::string status;
  } cases[] = {
      {"iReadCardBas", {-2}, "-2|iReadCardBas读卡发生错误：无卡"},
      {"iReadCardBas", {-25537}, "-25537|iReadCardBas读卡发生错误：外部认证失败，剩余可尝试次数 1 次"},
      {"iReadCardBas", {7}, "7|iReadCardBas读卡发生错误：未知错误"},
      {"iReadCardBas", {0}, "-1|读卡发生错误："},  // writes nothing, after a read that did
      {"iReadCardBas", {0, "0|1|2|3|4|5|6|7|8|9"}, "-1|读卡发生错误："},
      {"iReadCardBas", {0, kCardText + std::string(3000, 'x')}, "-1|读卡发生错误："},
      {"iReadCardBas_HSM_Step1", {-2202}, "-2202|iReadCardBas_HSM_Step1读卡发生错误：\"PSAM 卡算法不支持"},
      {"iReadCardBas_HSM_Step1", {0, "|"}, "-1|iReadCardBas_HSM_Step1读卡发生错误："},
      {"iReadCardBas_HSM_Step1", {0, std::string(1024, 'x')}, "-1|iReadCardBas_HSM_Step1读卡发生错误："},
      {"iReadCardBas_HSM_Step2", {-21}, "-21|iReadCardBas_HSM_Step2读卡发生错误：内部认证失败（用户卡不合法）"},
      {"4001", {0, "还剩2次", "<DATA>99</DATA>"}, "<DATA>99</DATA>|密码校验错误：还剩2次"},
      {"4001", {.data = "1"}, "-1|密码校验错误：1"},
  };
  for (const auto& [entry, answer, status] : cases) {
    reader = CardReader();
    REQUIRE(Call("ReadCardInfo").result == 1);
    server.Take();
    reader.answers["iReadCardBas"] = {-2201};
    reader.answers[entry] = answer;
    CHECK_STARTS(Call("ReadCardInfo").Status(), "-1|" + status);
    for (const std::string& key : server.TakeKeys()) CHECK(key == "C500");
  }
}

TEST_CASE_FIXTURE(LoggedInHost, "what goes wrong on the server is reported") {
  reader.answers["iReadCardBas"] = {-2201};
  const struct {
    std::string code;
    Reply reply;
    std::string status;
  } cases[] = {
      {"C500", Refusal("无密钥"), "-1|无密钥"},
      {"C500", Result("<ROW>"), "-99|解析结算信息出错，提示为："},
      {"C500", Result(""), "-10|社保卡认证失败"},
      {"C500", DroppedConnection(), "-90|"},
      {"C500", Result(Success({{"inst", std::string(1022, 'k')}})), "-1|社保卡认证失败"},
      {"Q100_sz", Refusal("未参保"), "-10|未参保"},
      {"Q100_sz", Result(Row({{"xm", "张三"}})), "-10|"},
  };
  for (const auto& [code, reply, status] : cases) {
    server.On(code, reply);
    const Answer card = Call("ReadCardInfo", {{"po_fhz", "1"}});
    CHECK_STARTS(card.Status(), "-1|" + status);
    CHECK(card["po_name"] == kUntouched);
    server.Forget(code);
  }
}

TEST_CASE_FIXTURE(LoggedInHost, "for a holder insured elsewhere the reply file names the region") {
  server.On("Q100_sz", Result(Success({{"mz", "YD"}, {"baa008", "甲&amp;乙"}, {"aac001", "77"}})));
  const Answer card = Call("ReadCardInfo", {{"po_folk", std::nullopt}});
  CHECK(card.result == 1);
  CHECK(card["po_sex"] == kUntouched);
  CHECK(folder.Read("ResponseParams.xml") ==
        "<?xml version=\"1.0\" encoding=\"GBK\" "
        "?>\r\n<ROW>\r\n<BAA008>甲&amp;乙</BAA008>\r\n<AAC001>77</AAC001>\r\n</ROW>\r\n");
  const FileLock lock(folder.Path("ResponseParams.xml"));
  CHECK_STARTS(Call("ReadCardInfo").Status(), "-1|-96|调用接口保存返回值出错，提示信息为:");
}
