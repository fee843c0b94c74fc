#include "support/desktop.h"

#include <objidl.h>

#include <gdiplus.h>

#include <map>

namespace {

std::map<UINT_PTR, std::function<void()>> tickers;

void CALLBACK OnTick(HWND, UINT, UINT_PTR timer, DWORD) {
  if (tickers.contains(timer)) tickers[timer]();
}

BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

HWND Captioned(const std::vector<HWND>& windows, const std::string& caption) {
  for (const HWND window : windows) {
    if (TextOf(window) == caption) return window;
  }
  return nullptr;
}

}  // namespace

Ticker::Ticker(std::function<void()> tick) : timer_(SetTimer(nullptr, 0, 20, OnTick)) {
  tickers[timer_] = std::move(tick);
}

Ticker::~Ticker() {
  KillTimer(nullptr, timer_);
  tickers.erase(timer_);
}

void MessageBoxes::Answer() {
  constexpr int kTextControl = 0xFFFF;
  for (const HWND window : ThreadWindows()) {
    const HWND text = GetDlgItem(window, kTextControl);
    if (!text || !IsWindowVisible(window) || Controls(window).size() > 12) continue;  // a file dialog has many more
    seen_.push_back(TextOf(window) + ": " + TextOf(text));
    if (meanwhile) std::exchange(meanwhile, nullptr)();
    EndDialog(window, IDOK);
  }
}

WhenShown::WhenShown(const std::string& caption, std::function<void(HWND)> act)
    : ticker_([this, caption, act] {
        const HWND window = WindowCaptioned(caption);
        if (window && IsWindowVisible(window) && !std::exchange(done_, true)) act(window);
      }) {}

bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds) {
  for (const DWORD start = GetTickCount(); !condition();) {
    if (GetTickCount() - start > milliseconds) return false;
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else {
      Sleep(2);
    }
  }
  return true;
}

void Pump(DWORD milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

std::vector<HWND> ThreadWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
  for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));) {
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) windows.push_back(window);
  }
  return windows;
}

HWND WindowCaptioned(const std::string& caption) { return Captioned(ThreadWindows(), caption); }

std::vector<HWND> Controls(HWND window) {
  std::vector<HWND> controls;
  EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&controls));
  return controls;
}

HWND ControlCaptioned(HWND window, const std::string& caption) { return Captioned(Controls(window), caption); }

std::string TextOf(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), text.size()));
  return Bytes(text);
}

void Type(std::string_view keys) {
  for (const char key : keys) {
    const BYTE scanCode = MapVirtualKeyW(key, 0);  // the virtual keys of digits and Enter are their characters
    keybd_event(key, scanCode, 0, 0);
    keybd_event(key, scanCode, KEYEVENTF_KEYUP, 0);
  }
}

void Click(HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

void Photograph(HWND window, const std::wstring& name) {
  const std::wstring folder = EnvironmentValue(L"SCREENSHOTS");
  if (folder.empty()) return;
  Sleep(300);  // for the X server to catch up
  RECT frame{};
  GetWindowRect(window, &frame);
  const HDC screen = GetDC(nullptr);
  const HDC canvas = CreateCompatibleDC(screen);
  const HBITMAP picture = CreateCompatibleBitmap(screen, frame.right - frame.left, frame.bottom - frame.top);
  SelectObject(canvas, picture);
  BitBlt(canvas, 0, 0, frame.right - frame.left, frame.bottom - frame.top, screen, frame.left, frame.top, SRCCOPY);
  DeleteDC(canvas);
  ReleaseDC(nullptr, screen);

  constexpr CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
  const Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartup(&token, &input, nullptr);
  Gdiplus::Bitmap(picture, nullptr).Save((folder + L"\\" + name + L".png").c_str(), &kPngEncoder, nullptr);
  Gdiplus::GdiplusShutdown(token);
  DeleteObject(picture);
}
