#include "forms/notice_window.h"

#include <algorithm>

#include "platform/text.h"

namespace tavu {
namespace {

constexpr UINT_PTR Timer1 = 1;
constexpr UINT kHideInterval = 15000;
constexpr int kLinesKept = 5;
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The window is designed for 120 pixels per inch.
int Scaled(int designPixels) {
  const HDC screen = GetDC(nullptr);
  const int resolution = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  ReleaseDC(nullptr, screen);
  return MulDiv(designPixels, resolution, 120);
}

SIZE ClientSize() { return {Scaled(541), Scaled(288)}; }

void Replace(HWND memo, LRESULT from, LRESULT to, const std::wstring& text) {
  SendMessageW(memo, EM_SETSEL, from, to);
  SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

Tfrmpop::Tfrmpop()
    : Window(L"系统信息提示", ClientSize(), WS_EX_TOPMOST, nullptr),
      font_(MakeFont(L"黑体", Scaled(37))),
      RzMemo1(AddControl(L"EDIT", L"", ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY,
                         {0, 0, ClientSize().cx, ClientSize().cy}, font_.get())) {
  PlaceAboveTaskBar();
  SetTimerEnabled(true);
}

void Tfrmpop::PlaceAboveTaskBar() {
  RECT taskBar{};
  if (const HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr)) GetWindowRect(tray, &taskBar);
  RECT frame{};
  GetWindowRect(Handle(), &frame);
  const int left = GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left);
  const int top = GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top) - (taskBar.bottom - taskBar.top);
  // A task bar at the side is as high as the screen, and would push the window off it.
  const int visibleTop = top >= 0 ? top : top + (taskBar.bottom - taskBar.top);
  SetWindowPos(Handle(), nullptr, left, visibleTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Tfrmpop::setmsg(std::string_view str) {
  // These are lines as displayed, so a wrapped notice counts as several.
  const LRESULT lines = SendMessageW(RzMemo1, EM_GETLINECOUNT, 0, 0);
  if (lines >= kLinesKept) Replace(RzMemo1, 0, SendMessageW(RzMemo1, EM_LINEINDEX, lines - kLinesKept + 1, 0), L"");

  std::wstring notice = Widen(Trim(WithCrLf(str)));
  std::ranges::replace(notice, L'\0', L' ');
  const int end = GetWindowTextLengthW(RzMemo1);
  Replace(RzMemo1, end, end, end == 0 ? notice : L"\r\n" + notice);
}

void Tfrmpop::Show() { ShowWindow(Handle(), SW_SHOWNOACTIVATE); }

void Tfrmpop::SetTimerEnabled(bool enabled) {
  if (enabled == timerEnabled_) return;
  timerEnabled_ = enabled;
  if (enabled) {
    SetTimer(Handle(), Timer1, kHideInterval, nullptr);
  } else {
    KillTimer(Handle(), Timer1);
  }
}

std::optional<LRESULT> Tfrmpop::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_TIMER:
    case WM_CLOSE:
      ShowWindow(Handle(), SW_HIDE);
      return 0;
    case WM_CTLCOLORSTATIC:  // which is what a read-only edit control asks
      SetTextColor(reinterpret_cast<HDC>(wParam), kNavy);
      SetBkColor(reinterpret_cast<HDC>(wParam), kWhite);
      return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    default:
      return std::nullopt;
  }
}

}  // namespace tavu
