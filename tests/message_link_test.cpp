// The link to the center message server, and the notice window.
#include "stand-ins/message_center.h"
#include "support/host.h"

namespace {

// The first line shown once the link is up, so notices sent afterwards stand below it.
constexpr char kConnected[] = "连接上中心消息服务器";

// Adds a message center to the host. Link() has to write the address into server.ini before
// logging in, since it is the login that connects.
struct LinkedHost : Host {
  void Link(const std::string& address, const std::string& port) {
    folder.Append("server.ini", "[SOCKET]\nHOST=" + address + "\nPORT=" + port);
    LogIn();
  }
  void Link() { Link("127.0.0.1", center.Port()); }

  static HWND Window() { return WindowCaptioned("系统信息提示"); }
  static std::string Notices() { return TextOf(Controls(Window()).at(0)); }

  // Sends bytes and gives the library the time to read them.
  void Send(const std::string& bytes) {
    const std::string before = Notices();
    center.Send(bytes);
    // Returns as soon as the text changes. Bytes that add nothing to the window use up the whole
    // 1500 ms.
    PumpUntil([&] { return Notices() != before; }, 1500);
  }

  bool ReceivedLines(size_t count) {
    // Counts every line received since the center started, over all its connections, so the
    // expected number grows with each login.
    return PumpUntil([&] { return Occurrences(center.Received(), "\r\n") == count; });
  }

  MessageCenter center;
};

}  // namespace

TEST_CASE_FIXTURE(LinkedHost, "each login announces the workstation, and only a login reconnects") {
  Link("localhost", center.Port());
  REQUIRE(ReceivedLines(1));
  const std::string mac = Between(center.Received(), "_", "\"");
  // The part after the underscore may be empty or twelve characters long, depending on the machine
  // that runs the test.
  CHECK((mac.empty() || mac.size() == 12));
  CHECK(center.Received() == "{\"AAZ107\":\"1001_" + mac + "\"}\r\n");

  server.On("hisLogin", Result(Success({{"orgid", "乗\"\\\t1"}, {"xtjgdm", "990100"}})));
  Call("database_disconnect");
  LogIn();
  boxes.Take();  // about the odd organisation number
  REQUIRE(ReceivedLines(2));
  CHECK_HAS(center.Received(), Utf8("\n{\"AAZ107\":\"乗") + "\\\"\\\\\\u00091_");
  // A second login announces itself over the connection that is already open.
  CHECK(center.connections == 1);

  server.Forget("hisLogin");
  // The lost link must stay down whether or not the host handles messages in the meantime. Each
  // login adds one line: with one connection so far the next makes three lines, and with two it
  // makes four.
  for (const bool hostPumps : {true, false}) {
    const int connections = center.connections;
    center.hangUp = true;
    hostPumps ? Pump(500) : Sleep(500);
    CHECK(center.connections == connections);
    LogIn();
    CHECK(ReceivedLines(connections + 2));
  }
}

TEST_CASE_FIXTURE(LinkedHost,
                  "notices appear in the corner without taking the focus" * doctest::test_suite("desktop")) {
  Load();
  CHECK_FALSE(IsWindowVisible(Window()));
  Unload();
  Link();
  CHECK(IsWindowVisible(Window()));
  CHECK(GetActiveWindow() != Window());
  CHECK((GetWindowLongW(Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
  RECT place;
  GetWindowRect(Window(), &place);
  CHECK(place.right == GetSystemMetrics(SM_CXSCREEN));
  CHECK(place.bottom <= GetSystemMetrics(SM_CYSCREEN));
  GetClientRect(Window(), &place);
  // The width is 541 at 120 dots per inch, scaled to 96: 541 * 96 / 120 = 432.8, which MulDiv
  // rounds to 433.
  CHECK(place.right == MulDiv(541, 96, 120));

  Send(Utf8("今晚22:00至23:00系统维护，暂停结算业务。\r\n"));
  CHECK(Notices() == std::string(kConnected) + "\r\n今晚22:00至23:00系统维护，暂停结算业务。");
  Pump(100);
  Photograph(Window(), L"notice");

  // Closing only hides the window. The next notice shows it again with the earlier text gone, and
  // a line feed inside a notice starts a new line.
  SendMessageW(Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  CHECK_FALSE(IsWindowVisible(Window()));
  for (const char* notice : {"1", "2", "3\n4", "5"}) Send(notice);
  CHECK(IsWindowVisible(Window()));
  CHECK(Notices() == "1\r\n2\r\n3\r\n4\r\n5");
}

TEST_CASE_FIXTURE(LinkedHost, "a character cut by the end of a chunk is carried over, and other bytes are dropped") {
  Link();
  const std::string bytes = Utf8("甲乙丙");
  // Each of these characters takes three bytes, so the first four hold 甲 and the first byte of 乙.
  // That byte must wait for the next chunk.
  Send(bytes.substr(0, 4));
  Send(bytes.substr(4));
  Send("你好");  // GBK, whose last byte could begin a UTF-8 character
  Send(Utf8("丁"));
  CHECK(Notices() == std::string(kConnected) + "\r\n甲\r\n乙丙\r\n丁");

  // 341 characters fill 1023 bytes, so the 1024th is the first byte of the 342nd. That character
  // has to appear whole on the next line, in front of 尾.
  center.Send(Utf8(Repeated("长", 342) + "尾"));  // the chunk of 1024 bytes ends inside the last 长
  CHECK(PumpUntil([&] { return Notices().ends_with("长\r\n长尾"); }));
}

TEST_CASE_FIXTURE(LinkedHost,
                  "a notice stays 15 seconds, and a blank one stops the clock" * doctest::test_suite("slow")) {
  Link();
  // Uses up four seconds of the time given to the connection notice. If "a" did not restart the
  // clock, the window would vanish about eleven seconds after it, and the check for 14 would fail.
  Pump(4000);
  Send("a");
  const DWORD shown = GetTickCount();
  CHECK(PumpUntil([&] { return !IsWindowVisible(Window()); }, 20000));
  CHECK(GetTickCount() - shown > 14000);
  Send("b");
  Send(" \r\n");
  // The blank notice came after "b" and stopped its clock, so the window is still there after 16
  // seconds.
  CHECK_FALSE(PumpUntil([&] { return !IsWindowVisible(Window()); }, 16000));
}

TEST_CASE("a center that cannot be reached changes nothing about the login") {
  const DeadPort down;
  const DeadPort silent(DeadPort::kUnanswering);
  // Covers a refused connection, a port that never answers, a port that is no number and a name
  // that cannot be resolved.
  const Fields addresses = {
      {"127.0.0.1", down.Port()}, {"127.0.0.1", silent.Port()}, {"127.0.0.1", "http"}, {"no such host", "1"}};
  for (const auto& [address, port] : addresses) {
    LinkedHost host;
    host.Link(address, port);
    const DWORD start = GetTickCount();
    CHECK(host.Call("hisLogin", {{"operpsw", kPassword}}).Status() == "1|1|hisLogin 接口方法调用执行成功！");
    // The limit matters most for the silent port, where waiting for the connection could otherwise
    // hold up the login.
    CHECK(GetTickCount() - start < 9000);
    CHECK_FALSE(IsWindowVisible(LinkedHost::Window()));
  }
}

TEST_CASE_FIXTURE(LinkedHost, "under a flood the host's loop comes to rest, and unloading leaves nothing behind") {
  center.flood = true;
  Link();
  REQUIRE(PumpUntil([&] { return Has(Notices(), "flood"); }));
  MSG message;
  // Looks for a moment with an empty message queue. If notices were posted as fast as they arrive,
  // the host's loop would never reach one.
  CHECK(PumpUntil([&] { return !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); }));
  CHECK(Call("hqgrjbzl").result == 1);
  Unload();
  CHECK(PumpUntil([&] { return !center.isConnected; }));
  Pump(200);
  CHECK_FALSE(Window());
}

TEST_CASE_FIXTURE(LinkedHost, "without a driver the link comes up, and its notices are dropped") {
  // Without this file there is no notice window, but the workstation is still announced. A notice
  // that arrives must then be discarded without harm.
  folder.Remove("RUSICRW.dll");
  Link();
  boxes.Take();
  CHECK(ReceivedLines(1));
  center.Send("notice");
  Pump(300);
  CHECK_FALSE(Window());
}
