#include "platform/window.h"

#include <vector>

#include "platform/boundary.h"
#include "platform/text.h"

namespace tavu {
namespace {

constexpr wchar_t kWindowClass[] = L"TavuWindow";
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The class never points into this library; each window does, for as long as it has an owner. So a window that has
// to outlive the library cannot call into unloaded code.
void RegisterWindowClass() {
  const WNDCLASSW windowClass{.lpfnWndProc = FindFunction<WNDPROC>(GetModuleHandleW(L"user32.dll"), "DefWindowProcW"),
                              .hInstance = ThisModule(),
                              .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                              .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                              .lpszClassName = kWindowClass};
  RegisterClassW(&windowClass);  // fails harmlessly when another window has registered it
}

// Disables the thread's other windows while it lives.
class HostWindowsDisabled {
 public:
  explicit HostWindowsDisabled(HWND modal) {
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&disabled_));
    std::erase(disabled_, modal);
    if (GetCapture()) ReleaseCapture();
    for (const HWND window : disabled_) EnableWindow(window, FALSE);
  }
  ~HostWindowsDisabled() {
    for (const HWND window : disabled_) EnableWindow(window, TRUE);
    if (active_) SetActiveWindow(active_);
    if (focus_) SetFocus(focus_);
  }
  HostWindowsDisabled(const HostWindowsDisabled&) = delete;
  HostWindowsDisabled& operator=(const HostWindowsDisabled&) = delete;

 private:
  static BOOL CALLBACK Collect(HWND window, LPARAM list) {
    return AtBoundary(FALSE, [&] {
      if (IsWindowVisible(window) && IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
      return TRUE;
    });
  }

  HWND active_ = GetActiveWindow();
  HWND focus_ = GetFocus();
  std::vector<HWND> disabled_;
};

bool IsKeyboardMessage(const MSG& message) { return message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST; }

// False for WM_QUIT, which is put back for the host's own loop.
bool Dispatch(const MSG& message) {
  if (message.message == WM_QUIT) {
    PostQuitMessage(static_cast<int>(message.wParam));
    return false;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

}  // namespace

OwnedFont MakeFont(const wchar_t* face, int characterHeight) {
  return OwnedFont(CreateFontW(-characterHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face));
}

Window::Window() { Create(L"", 0, 0, {}, HWND_MESSAGE); }

Window::Window(const wchar_t* caption, SIZE clientSize, DWORD extendedStyle, HWND owner) {
  extendedStyle |= WS_EX_DLGMODALFRAME;
  RECT frame{0, 0, clientSize.cx, clientSize.cy};
  AdjustWindowRectEx(&frame, kDialogStyle, FALSE, extendedStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  Create(caption, kDialogStyle, extendedStyle,
         {(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height},
         owner);
}

void Window::Create(const wchar_t* caption, DWORD style, DWORD extendedStyle, const Bounds& bounds, HWND parent) {
  RegisterWindowClass();
  handle_ = CreateWindowExW(extendedStyle, kWindowClass, caption, style, bounds.left, bounds.top, bounds.width,
                            bounds.height, parent, nullptr, ThisModule(), nullptr);
  if (!handle_) throw Failure("无法创建窗口：" + ErrorText(GetLastError()));
  SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
}

Window::~Window() {
  // The window is gone already if its thread has ended or its owner was destroyed.
  if (GetWindowLongPtrW(handle_, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this)) {
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, GetClassLongPtrW(handle_, GCLP_WNDPROC));
    // Only its own thread may destroy a window, and the host may be unloading us from another.
    if (!DestroyWindow(handle_)) PostMessageW(handle_, WM_CLOSE, 0, 0);
  }
  UnregisterClassW(kWindowClass, ThisModule());  // succeeds for the last window
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  const auto result = AtBoundary(std::optional<LRESULT>(), [&] { return window->OnMessage(message, wParam, lParam); });
  return result ? *result : DefWindowProcW(handle, message, wParam, lParam);
}

HWND Window::AddControl(const wchar_t* windowClass, const wchar_t* text, DWORD style, const Bounds& bounds, HFONT font,
                        int id) {
  const HWND control =
      CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top, bounds.width,
                      bounds.height, handle_, reinterpret_cast<HMENU>(id), ThisModule(), nullptr);
  if (!control) throw Failure("无法创建窗口：" + ErrorText(GetLastError()));
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

ModalWindow::ModalWindow(const wchar_t* caption, SIZE clientSize) : Window(caption, clientSize, 0, GetActiveWindow()) {}

void ModalWindow::ShowModal() {
  {
    const HostWindowsDisabled hostWindows(Handle());
    // Not by ShowWindow, which would keep it hidden in a process that was started hidden.
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(Handle());
    SetFocus(Handle());
    MSG message;
    while (!closed_ && GetMessageW(&message, nullptr, 0, 0) != -1) {
      const bool isOurs = message.hwnd == Handle() || IsChild(Handle(), message.hwnd);
      if (isOurs && IsKeyboardMessage(message) && OnKeyboard(message)) continue;
      if (!Dispatch(message)) break;
    }
  }
  // Hidden while no other window was enabled, it would pass the activation to another program.
  ShowWindow(Handle(), SW_HIDE);
}

void ModalWindow::Close() {
  closed_ = true;
  PostMessageW(Handle(), WM_NULL, 0, 0);  // wakes the loop when the reason was a sent message
}

std::optional<LRESULT> ModalWindow::OnMessage(UINT message, WPARAM, LPARAM) {
  if (message != WM_CLOSE && message != WM_DESTROY) return std::nullopt;
  Close();
  return 0;
}

void DiscardKeystrokes() {
  constexpr DWORD kQuietTime = 100;
  constexpr DWORD kLongestWait = 1500;
  const DWORD start = GetTickCount();
  for (DWORD lastKey = start; GetTickCount() - lastKey < kQuietTime && lastKey - start < kLongestWait;) {
    Sleep(10);
    MSG message;
    for (; PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE); lastKey = GetTickCount()) {
      if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));  // passes every filter
    }
  }
}

bool DispatchMessagesUntil(const std::function<bool()>& isDone, DWORD deadline) {
  constexpr DWORD kPollInterval = 10;
  while (!isDone()) {
    if (static_cast<LONG>(deadline - GetTickCount()) <= 0) return false;
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollInterval, QS_ALLINPUT);
    } else if (!Dispatch(message)) {
      return false;
    }
  }
  return true;
}

void ShowMessageBox(std::string_view text, const wchar_t* caption, UINT icon, HWND owner) {
  const HWND focus = GetFocus();
  MessageBoxW(owner, Widen(text).c_str(), caption, MB_OK | icon | (owner ? MB_APPLMODAL : MB_TASKMODAL));
  if (focus) SetFocus(focus);
}

}  // namespace tavu
