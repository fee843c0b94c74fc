// The library against a SOAP stack that is not ours: Apache Axis, which scripts/test starts from stand-ins/axis.
#include "support/residents_host.h"

namespace {

struct AxisHost : Host {
  AxisHost() {
    const std::string port = Bytes(EnvironmentValue(L"AXIS_PORT"));
    REQUIRE_MESSAGE(!port.empty(), "run this test through scripts/test");
    folder.Write("server.ini", "[CONFIG]\nAPP_SVR_IP=127.0.0.1\nAPP_SVR_PORT=" + port + "\nSICARD_SVR_PORT=" + port);
    const Answer login = Call("hisLogin", {{"operid", "王芳"}, {"operpsw", "<p&w>"}});
    REQUIRE(login.Status() == "1|1|hisLogin 接口方法调用执行成功！");
    CHECK(login["po_opername"] == "王芳");
  }
};

}  // namespace

TEST_CASE_FIXTURE(AxisHost, "Axis answers a person query with text, a null and a fault") {
  const std::string text = "乗 <a b=\"c\"> & 'd'\r末";
  const Answer person = Call("hqgrjbzl", {{"pi_sfbz", text}});
  CHECK(person.result == 1);
  CHECK(person["po_lxdz"] == text);
  CHECK_STARTS(person["po_xm"], "张?");  // GBK lacks the second character

  CHECK(Call("hqgrjbzl", {{"pi_sfbz", "null"}}).Status() == "2|-1|hqgrjbzl接口功能调用发生异常！XML文档格式不正确");
  const Answer fault = Call("hqgrjbzl", {{"pi_sfbz", "fault"}});
  CHECK_STARTS(fault.Status(), "2|-1|hqgrjbzl接口功能调用发生异常！");
  CHECK_HAS(fault["po_msg"], "数据库忙 <&>");
}

TEST_CASE_FIXTURE(AxisHost, "Axis answers a residents' request and takes a loss report") {
  folder.Write(kRequestFile, Row({{"XM", "李&amp;四"}}));
  CHECK(Call("CallService_cxjb", {{"afunccode", "X"}}).result == 1);
  CHECK(folder.Read(kReplyFile) ==
        Utf8("<ROW><po_fhz>1</po_fhz><asked>李&amp;四</asked><xm>张") + "\xF0\xA0\x80\x80</xm></ROW>");

  CHECK(Call("ReportLossCard", {{"pi_ickh", "A1"}}).Status() == "1|1|");
  CHECK(Call("ReportLossCard", {{"pi_ickh", "乙2"}}).Status() == "-1|-1|无此卡：乙2");
}
