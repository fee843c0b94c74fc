// Checking a charge file and uploading it in batches.
#include "support/charge_files.h"
#include "support/host.h"

namespace {

constexpr char kFile[] = "cfcs\\cfmx5001.xml";

struct Uploader : Host {
  Answer Upload(const std::string& file) {
    if (!Library()) LogIn();
    folder.Write(kFile, file);
    return Call("xmlcfmxcs", {{"pi_jzjlh", "5001"}});
  }
};

}  // namespace

TEST_CASE_FIXTURE(Uploader, "a charge is sent with its 24 fields in order, however the file is laid out") {
  Fields charge = With(With(Charge(1), "AKB020", " H001 "), "AAE013", "a&amp;b");
  std::string fields = "<AKC226>overruled</AKC226><unknown><x/></unknown><c0>1</c0>";
  for (auto field = charge.rbegin(); field + 1 != charge.rend(); ++field)
    fields += "\r\n  <!-- c -->" + Elements({*field});
  const std::string file = "<list>\r\n <!-- c --> <ROW>" + fields + "</ROW>\r\n</list>";

  const std::wstring wide = Wide("<?xml version='1.0' encoding='UTF-16'?>" + file);
  const std::string utf16 = "\xFF\xFE" + std::string(reinterpret_cast<const char*>(wide.data()), 2 * wide.size());
  for (const std::string& encoded : {kGbkDeclared + file, Utf8(file), "\xEF\xBB\xBF" + Utf8(file), utf16}) {
    const Answer upload = Upload(encoded);
    CHECK(upload.Status() == "1|1|xmlcfmxcs 接口方法调用执行成功！");
    CHECK(upload["po_pch"] == "700");
    CHECK(server.TakeOne().Values() == "5001 " + ChargeFile({With(charge, "AKB020", "1001")}) + "  op7 s3cret ");
  }
}

TEST_CASE("ITEMCOUNT sizes the batches") {
  const struct {
    std::string setting;
    int charges;
    std::string batches;
  } cases[] = {{"abc", 201, "200 1 "}, {"0x10", 32, "16 16 "}, {"$3", 7, "3 3 1 "}, {"-5", 1, ""}, {"0", 1, ""}};
  for (const auto& [setting, charges, batches] : cases) {
    Uploader host;
    host.folder.Append("server.ini", "ITEMCOUNT=" + setting);
    const Answer upload = host.Upload(ChargeFile(charges));
    std::string sent;
    for (const SoapRequest& batch : host.server.Take())
      sent += std::to_string(Occurrences(batch["pi_fymx"], "<ROW>")) + " ";
    CHECK(sent == batches);
    if (batches.empty()) CHECK(upload.Status() == "2|-1|待上传XML文件中，无待上传数据内容！\r请检查。");
  }
}

TEST_CASE_FIXTURE(Uploader, "later batches carry the first number given, and a refusal ends the upload") {
  folder.Append("server.ini", "ITEMCOUNT=1");
  const Reply replies[] = {Result(Success()), Result(Success({{"PO_PCH", "8"}})), Result(Success({{"PO_PCH", "9"}})),
                           Refusal("重复")};
  server.On("xmlcfmxcs", [&, next = 0](const SoapRequest&) mutable { return replies[next++ % 4]; });
  const Answer upload = Upload(ChargeFile(6));
  CHECK(upload.Status() == "2|-1|重复");
  CHECK(upload["po_pch"] == "8");
  Texts sent;
  for (const SoapRequest& batch : server.Take())
    sent.push_back(Between(batch["pi_fymx"], "<CO>", "<") + ":" + batch["pi_pch"]);
  CHECK(sent == Texts{"1:", "2:", "3:8", "4:8"});
}

TEST_CASE_FIXTURE(Uploader, "one bad charge stops the whole file") {
  const std::string start = "2|-1|" + folder.PathText(kFile) + "\r\r上传费用明细文件中的费用项【";
  const auto check = [&](const std::string& element, const std::string& value, const std::string& status) {
    INFO(element, "=", value);
    CHECK(Upload(ChargeFile({Charge(1), With(Charge(2), element, value)})).Status() == status.substr(0, 5 + 255));
    CHECK(server.TakeKeys().empty());
  };
  const Fields required = {{"AKB020", "定点医疗服务机构号"},
                           {"AKC190", "社保住院号(就诊记录号)"},
                           {"AKC220", "处方号"},
                           {"AKC584", "费用顺序号"},
                           {"AKC222", "收费项目编码"},
                           {"AKC515", "收费项目医院内码"},
                           {"AKC221", "处方日期"},
                           {"AKA063", "收费类别"},
                           {"AKC223", "收费项目名称"},
                           {"AKA065", "收费项目等级"},
                           {"AKC225", "收费项目单价"},
                           {"AKC226", "收费项目数量"},
                           {"AKC227", "收费项目金额"}};
  for (const auto& [element, label] : required) {
    check(element, " ", start + element + "." + label + "】不允许为空，校验不通过，请检查！\r费用项目序号：2");
  }
  const struct {
    std::string element, value, reason;
  } invalid[] = {
      {"AKC584", "12a", "费用顺序号不是有效的数字"},
      {"AKC584", "1E-2", "费用顺序号不能为负数"},
      {"AKC584", "12.0", "费用顺序号不能为小数"},
      {"AKC225", "1,200", "收费项目单价不是有效的数值"},
      {"AKC225", "-1", "收费项目单价不能小于0（提示：费用项目数量才允许为负，以便做冲减使用）"},
      {"AKC226", "1E99999", "收费项目数量不是有效的数值"},
      {"AKC227", "NaN", "收费项目金额不是有效的数值"},
      {"AKC228", "x", "收费项目自付金额不是有效的数值"},
      {"AKA071", "0x1", "费用项目每次用量不是有效的数值"},
      {"AKA071", "-1", "费用项目每次用量不能小于0"},
      {"AKC229", "七", "费用项目执行天数不是有效的数值"},
      {"AKC229", "-7", "费用项目执行天数不能小于0"},
  };
  for (const auto& [element, value, reason] : invalid) {
    check(element, value, start + element + "】填值无效：" + reason + "！校验不通过，请检查！\r费用项目序号：2");
  }
  check("AKC190", "5002",
        "2|-1|就诊记录号：5001\r待上传文件：" + folder.PathText(kFile) +
            "\r\r检查发现待上传文件中，第 2 行记录的就诊记录号不一致，请检查！");

  CHECK(Upload(ChargeFile({With(With(With(Charge(1), "AKC226", "-2"), "AKC227", "-25"), "AKC228", "")})).result == 1);
}

TEST_CASE_FIXTURE(Uploader, "a file that is not a list of charges, or lies outside cfcs, is not uploaded") {
  const std::string row = "<ROW>" + Utf8(Elements(Charge(1))) + "</ROW>";
  CHECK(Upload("<a> <!-- c --> </a>").Status() == "2|-1|在待上传文件中，无待上传数据，操作被中止！");
  const auto rowHolding = [&](const std::string& inner) {
    return "<a>" + Replaced(row, "</ROW>", inner + "</ROW>") + "</a>";
  };
  for (const std::string& file : {"<a><HEAD/>" + row + "</a>", "<a>" + row + "<ROW/></a>", "<a>" + row, row,
                                  rowHolding(row), rowHolding("<x>" + Replaced(row, "ROW", "row") + "</x>")}) {
    const Answer upload = Upload(file);
    CHECK_STARTS(upload.Status(), "2|-1|");
    CHECK(upload["po_pch"] == kUntouched);
  }
  for (const std::string visit : {"7", "x\\..\\..\\outside", "x/../../outside"}) {
    folder.Write("outside.xml", ChargeFile({With(Charge(1), "AKC190", visit)}));
    CHECK(Call("xmlcfmxcs", {{"pi_jzjlh", visit}})["po_msg"] == "无法根据就诊记录号找到待上传的XML文档：\r" +
                                                                    folder.PathText("cfcs\\cfmx" + visit + ".xml") +
                                                                    "\r\r，请检查！");
  }
  CHECK(server.TakeKeys().empty());
}
