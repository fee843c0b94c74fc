// Verifying and changing a PIN. These exports need no login, and their message is bare bytes.
#include "support/host.h"

namespace {

constexpr char kRefused[] = "<DATA>99</DATA>";

struct Case {
  std::string command;
  CardReader::Answer answer;
  std::string outcome;   // "result|message"
  std::string commands;  // those that the driver gets
};

struct PinHost : Host {
  std::string Outcome(std::string_view name, const Inputs& inputs = {}) {
    const Answer answer = Call(name, inputs);
    return std::to_string(answer.result) + "|" + answer["po_msg"];
  }

  void Check(std::string_view name, const Inputs& inputs, const Case& c) {
    reader = CardReader();
    reader.answers[c.command] = c.answer;
    CHECK(Outcome(name, inputs) == c.outcome);
    std::string commands;
    for (const std::string& call : reader.calls) commands += call.substr(0, 4) + " ";
    CHECK(commands == c.commands);
  }
};

}  // namespace

TEST_CASE_FIXTURE(PinHost, "only the driver's acceptance verifies a PIN, and no message gives the PIN away") {
  const Case cases[] = {
      {"1001", {}, "0|", "1001 4001 1002 "},
      {"1001", {-11, "", kRefused}, "-1|个人密码校验发生错误：读卡器连接错", "1001 1002 "},
      {"4001", {0, "246813不对", kRefused}, "-99|密码校验错误：******不对", "1001 4001 1002 "},
      {"4001", {0, "未执行"}, "-99|密码校验错误：未执行", "1001 4001 1002 "},
      {"4001", {0, "坏了", "ERR 246813"}, "-99|密码校验错误：坏了", "1001 4001 1002 "},
      {"4001", {0, "", "1"}, "-99|密码校验错误：1", "1001 4001 1002 "},
      {"4001", {0, "", std::string(2000, 'x')}, "-99|密码校验错误：" + std::string(241, 'x'), "1001 4001 1002 "},
  };
  for (const Case& c : cases) Check("iPInputPIN", {}, c);
}

TEST_CASE_FIXTURE(PinHost, "a PIN is changed, and only then is the session closed") {
  const Inputs pins = {{"v_oldpassword", "111111"}, {"v_newpassword", "222222"}};
  CHECK(Outcome("iPChangePIN", pins) == "0|");
  CHECK(reader.calls == Texts{"1001()", "4002(<OLD>111111</OLD><NEW>222222</NEW>)", "1002(<DATA>00</DATA>)"});
  const Case cases[] = {
      {"1001", {-2, "", kRefused}, "-2|个人密码修改发生错误：无卡", "1001 "},
      {"1001", {0, "", kRefused}, "-99|个人密码修改发生错误：未知错误", "1001 "},
      {"4002", {-52, "", kRefused}, "-52|个人密码修改发生错误：PIN 锁定", "1001 4002 "},
      {"4002", {0, "222222太简单"}, "-99|个人密码校验发生错误：******太简单", "1001 4002 "},
      {"4002", {0, "", "<DATA>51</DATA>"}, "-99|个人密码校验发生错误：<DATA>51</DATA>", "1001 4002 "},
  };
  for (const Case& c : cases) Check("iPChangePIN", pins, c);
}

TEST_CASE_FIXTURE(PinHost,
                  "a PIN that is missing, masked, too long or would break the command never reaches the driver") {
  CHECK(Outcome("iPInputPIN", {{"szpasswd", std::nullopt}}) == "-98|没有输入密码，无法读取社保卡!");
  CHECK(Outcome("iPChangePIN", {{"v_oldpassword", ""}, {"v_newpassword", ""}}) ==
        "-98|没有输入原密码，无法修改社保卡密码!");
  CHECK(Outcome("iPChangePIN", {{"v_newpassword", std::nullopt}}) == "-97|没有输入新密码，无法修改社保卡密码!");
  for (const auto& [name, pin] : Fields{{"iPInputPIN", "szpasswd"}, {"iPChangePIN", "v_oldpassword"}}) {
    CHECK_STARTS(Outcome(name, {{pin, "******"}}), "-98|");
  }
  CHECK_STARTS(Outcome("iPChangePIN", {{"v_newpassword", "******"}}), "-97|");
  for (const std::string& pin : {std::string("1</OLD>"), std::string("1\xC8"), std::string(1011, '1')}) {
    CHECK_STARTS(Outcome("iPInputPIN", {{"szpasswd", pin}}), "-99|密码过长");
    CHECK_STARTS(Outcome("iPChangePIN", {{"v_oldpassword", pin}}), "-99|密码过长");
  }
  CHECK(reader.calls.empty());
  CHECK(Outcome("iPInputPIN", {{"szpasswd", std::string(1010, '1')}}) == "0|");
}

TEST_CASE_FIXTURE(PinHost, "the keypad setting is read again by a verification, not by a change") {
  LogIn();
  folder.Write("rusi.ini", "[KEYBORD]\nPASS=");
  reader.answers["iVerifyPIN"] = {-31, "用户取消"};
  reader.answers["iChangePIN"] = {-34, "不一致"};
  CHECK(Outcome("iPChangePIN") == "0|");
  reader.calls.clear();
  CHECK(Outcome("iPInputPIN") == "-31|用户取消");
  CHECK(Outcome("iPChangePIN", {{"v_oldpassword", ""}}) == "-34|不一致");
  CHECK(reader.calls == Texts{"iVerifyPIN(3)", "iChangePIN(3)"});
  CHECK(Call("ReadCardInfo").Status() == "-1|-100|用户取消");
  reader.answers["iVerifyPIN"] = {0};
  CHECK(Call("ReadCardInfo", {{"pi_cardpasswd", ""}}).result == 1);
}

TEST_CASE_FIXTURE(PinHost, "a driver that lacks entry points is reported by each") {
  folder.Install(L"card_driver_basic.dll", "RUSICRW.dll");
  LogIn();
  CHECK(Call("ReadCardInfo").Status() == "-1|-1|密码校验错误：无法加载RUN函数，无法运行对应函数调用");
  CHECK(Outcome("iPChangePIN") == "-1|个人密码校验发生错误：无法加载RUN函数，无法运行对应函数调用");
  folder.Write("rusi.ini", "[KEYBORD]\nPASS=1");
  CHECK(Outcome("iPInputPIN") == "-999|无法加载FVerifyPIN函数，无法运行对应函数调用");
  CHECK(Outcome("iPChangePIN") == "-1|无法加载iChangePIN函数，无法运行对应函数调用");
  reader.answers["iReadCardBas"] = {-2201};
  CHECK(Call("ReadCardInfo").Status() == "-1|-999|iReadCardBas_HSM_Step1读卡发生错误：未知错误");
}
