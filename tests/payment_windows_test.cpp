// The two payment windows, driven by real keystrokes and clicks.
#include "support/host.h"

#include <dlgs.h>
#include <wincrypt.h>

TEST_SUITE_BEGIN("desktop");  // these need the keyboard and the pointer to themselves

namespace {

constexpr char kScanWindow[] = "扫一扫收款";
constexpr char kQrWindow[] = "二维码收款";
constexpr char kPay[] = "hospitalScanAppPayment";
constexpr char kQrCode[] = "Get2DimensionalCodel";

// A host with a window of its own, whose entry field has the focus.
struct Cashier : LoggedInHost {
  Cashier() {
    SetForegroundWindow(frame);
    SetFocus(field);
  }
  ~Cashier() {
    Pump(100);
    CHECK(IsWindowEnabled(frame));
    CHECK(GetFocus() == field);
    CHECK(TextOf(field) == "");  // no keystroke has leaked
    CHECK_FALSE(WindowCaptioned(kScanWindow));
    CHECK_FALSE(WindowCaptioned(kQrWindow));
    DestroyWindow(frame);
  }

  Answer Scan(const std::string& amount, const std::string& keys = "123\r") {
    const WhenShown scanner(kScanWindow, [&](HWND) { Type(keys); });
    return Call("hkgl_scan", {{"pi_fyze", amount}});
  }

  HWND frame = CreateWindowW(L"STATIC", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                             nullptr, nullptr);
  HWND field = CreateWindowW(L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 150, 60, frame, nullptr, nullptr,
                             nullptr);
};

// A BMP file that looks like a QR code, with a black corner at the top left.
std::string QrPicture() {
  constexpr int kSide = 25;
  std::string pixels;
  for (int y = kSide - 1; y >= 0; --y) {
    for (int x = 0; x < kSide; ++x) {
      const auto distance = [&](int cx, int cy) { return std::max(std::abs(x - cx), std::abs(y - cy)); };
      const int ring = std::min({distance(3, 3), distance(21, 3), distance(3, 21)});
      const bool isBlack = ring <= 4 ? ring != 2 && ring != 4 : (x * x * 7 + y * y * 13 + x * y * 5) % 11 < 5;
      pixels.append(4, isBlack ? '\0' : '\xFF');
    }
  }
  const BITMAPINFOHEADER info{sizeof info, kSide, kSide, 1, 32};
  const BITMAPFILEHEADER file{0x4D42, sizeof file + sizeof info + pixels.size(), 0, 0, sizeof file + sizeof info};
  return std::string(reinterpret_cast<const char*>(&file), sizeof file)
             .append(reinterpret_cast<const char*>(&info), sizeof info) +
         pixels;
}

std::string Base64(const std::string& bytes) {
  std::string text(bytes.size() * 2, '\0');
  DWORD size = text.size();
  CryptBinaryToStringA(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), CRYPT_STRING_BASE64, text.data(),
                       &size);
  return text.substr(0, size);
}

COLORREF CornerOf(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const HDC canvas = GetDC(window);
  const COLORREF colour = GetPixel(canvas, 5, 5);
  ReleaseDC(window, canvas);
  return colour;
}

}  // namespace

TEST_CASE_FIXTURE(Cashier, "one scan pays once, whatever is typed while the request is under way") {
  HWND shown = nullptr;
  server.On(kPay, [&](const SoapRequest&) {
    Photograph(shown, L"scan-to-pay");
    Type("\r456\r");
    return Reply{
        Result(Success({{"CKE884", "L9"}, {"akb066", "30.5"}, {"aac003", "张三"}, {"aaz500", "A1"}, {"aae240", "830"}}))
            .http,
        200};
  });
  const WhenShown scanner(kScanWindow, [&](HWND window) {
    shown = window;
    CHECK_FALSE(IsWindowEnabled(frame));
    for (const char* text : {"支付信息", "支付金额", "100.00", "扫码信息", "关闭"})
      CHECK(ControlCaptioned(window, text));
    Type("281234567890123456\r\r");
  });
  const Answer payment = Call("hkgl_scan", {{"pi_fyze", "100.00"}});
  CHECK(payment.Status() == "0|1|成功");
  CHECK(Texts{payment["po_hklsh"], payment["po_zhzfje"], payment["po_zfzfje"], payment["po_xm"], payment["po_kh"],
              payment["po_zhye"]} == Texts{"L9", "30.5", "69.5", "张三", "A1", "830"});
  const std::string request = server.TakeOne()["str_xml"];
  CHECK(request ==
        R"(<?xml version="1.0" encoding="utf-8" ?><rowdata><AAZ107>1001</AAZ107><MAC>)" +
            Between(request, "<MAC>", "<") +
            "</MAC><AAE011>U42</AAE011><AAZ823>281234567890123456\r</AAZ823><AKB066>100.00</AKB066></rowdata>");
  CHECK(Log().empty());
}

TEST_CASE_FIXTURE(Cashier, "a second scan that is still being typed when the reply comes does not reach the host") {
  std::optional<Thread> secondScan;
  server.On(kPay, [&](const SoapRequest&) {
    secondScan.emplace([] {
      for (int digit = 0; digit < 18; ++digit, Sleep(30)) Type("7");
    });
    return Result(Success());
  });
  CHECK(Scan("100").Status() == "0|1|成功");
}

TEST_CASE_FIXTURE(Cashier, "a booked payment is never reported as failed or cancelled") {
  const struct {
    std::string amount, paid, remainder;
  } cases[] = {{"100.10", "100", "0.1"}, {"30", "30.5", "0"}, {"100", "", ""}, {"a<b", "1", ""}};
  for (const auto& [amount, paid, remainder] : cases) {
    server.On(kPay, Result(Row({{"po_fhz", "0"}, {"akb066", paid}})));
    const Answer payment = Scan(amount);
    CHECK(payment.Status() == "0|1|");
    CHECK(payment["po_zfzfje"] == remainder);
  }
}

TEST_CASE_FIXTURE(Cashier, "a payment that fails closes the window with its status") {
  const std::pair<Reply, std::string> cases[] = {
      {Refusal("余额不足"), "0|-10|余额不足"}, {Result(""), "0|-10|支付取消"}, {DroppedConnection(), "0|-90|"}};
  for (const auto& [reply, status] : cases) {
    server.On(kPay, reply);
    const Answer payment = Scan("100");
    CHECK_STARTS(payment.Status(), status);
    CHECK(payment["po_zhzfje"] == kUntouched);
    CHECK(server.Take().size() == 1);
  }
}

TEST_CASE_FIXTURE(Cashier, "after a fault the window stays until the cashier closes it") {
  server.On(kPay, Fault("坏了"));
  Texts shown;
  int ticksSinceBox = 0;
  const Ticker cashier([&] {
    if (shown.empty()) shown = boxes.Take();
    if (!shown.empty() && ++ticksSinceBox == 15) Click(ControlCaptioned(WindowCaptioned(kScanWindow), "关闭"));
  });
  CHECK(Scan("100", "123\r\r456\r").Status() == "0|-1|支付取消");
  CHECK(shown == Texts{"错误: 坏了"});
  CHECK(server.Take().size() == 1);
}

TEST_CASE_FIXTURE(Cashier, "the host's wish to quit closes the window and is not lost") {
  const WhenShown quitter(kScanWindow, [](HWND) { PostQuitMessage(7); });
  CHECK(Call("hkgl_scan").Status() == "0|-1|支付取消");
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) DispatchMessageW(&message);
  CHECK(message.message == WM_QUIT);
}

TEST_CASE_FIXTURE(Cashier, "the QR code is shown, and saved as it was received") {
  server.On(kQrCode, Result(Success({{"ewmpic", Base64(QrPicture())}})));
  const Fields names = {{"code", "code.jpg"}, {"code.bmp", "code.bmp"}};
  for (const auto& [typed, saved] : names) {
    HWND shown = nullptr;
    const WhenShown cashier(kQrWindow, [&](HWND window) {
      shown = window;
      CHECK(CornerOf(window) == RGB(0, 0, 0));
      Photograph(window, L"qr-code");
      Click(ControlCaptioned(window, "保存到本地"));
    });
    const WhenShown saver("另存为", [&](HWND dialog) {
      const HWND name = GetDlgItem(dialog, cmb13) ? GetDlgItem(dialog, cmb13) : GetDlgItem(dialog, edt1);
      SetWindowTextW(name, folder.Path(typed).c_str());
      Click(GetDlgItem(dialog, IDOK));
    });
    const Ticker closer([&] {
      if (shown && folder.Holds(saved)) Click(ControlCaptioned(std::exchange(shown, nullptr), "关闭"));
    });
    const Answer answer = Call("hkgl_barcode");
    CHECK(answer.Status() == "0|1|成功");
    CHECK(answer["po_hklsh"] == kUntouched);
    CHECK(folder.Read(saved) == QrPicture());
    CHECK_STARTS(server.TakeOne()["str_xml"],
                 R"(<?xml version="1.0" encoding="utf-8" ?><rowdata><AAZ107>1001</AAZ107><MAC>)");
  }
}

TEST_CASE_FIXTURE(Cashier, "without a picture the QR window still opens, and Enter closes it") {
  const std::pair<Reply, std::string> cases[] = {
      {Result(Success({{"ewmpic", "not a picture!"}})), "0|1|成功"},
      {Result(Success({{"ewmpic", Base64("\x89PNG and no more")}})), "0|1|成功"},
      {Result(Row({{"po_fhz", "-1"}, {"ewmpic", Base64(QrPicture())}})), "0|-10|支付取消"},
      {DroppedConnection(), "0|-90|"},
      {Fault("坏了"), "0|-1|支付取消"},
  };
  for (const auto& [reply, status] : cases) {
    server.On(kQrCode, reply);
    const WhenShown cashier(kQrWindow, [&](HWND window) {
      CHECK(CornerOf(window) == GetSysColor(COLOR_BTNFACE));
      Type("\r");
    });
    CHECK_STARTS(Call("hkgl_barcode").Status(), status);
  }
  CHECK(boxes.Take() == Texts{"错误: 坏了"});
}

TEST_SUITE_END();
