// Windows, their controls, and the message loops that the library runs inside a host's call.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win32.h"

namespace tavu {

using OwnedFont = Owned<HFONT, &DeleteObject>;
using OwnedBitmap = Owned<HBITMAP, &DeleteObject>;

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

OwnedFont MakeFont(const wchar_t* face, int characterHeight);

// Owns a window and hands its messages to OnMessage.
class Window {
 public:
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND Handle() const { return handle_; }

 protected:
  // A window that only receives messages.
  Window();

  // A hidden window with a dialog's border, in the middle of the screen.
  Window(const wchar_t* caption, SIZE clientSize, DWORD extendedStyle, HWND owner);

  // Nothing leaves the message to Windows.
  virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  HWND AddControl(const wchar_t* windowClass, const wchar_t* text, DWORD style, const Bounds& bounds, HFONT font,
                  int id = 0);

 private:
  void Create(const wchar_t* caption, DWORD style, DWORD extendedStyle, const Bounds& bounds, HWND parent);
  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

  HWND handle_ = nullptr;
};

// A window that keeps the user from the calling thread's other windows until it is closed.
class ModalWindow : public Window {
 public:
  // Afterwards the host's windows are enabled again and have their focus back.
  void ShowModal();

 protected:
  ModalWindow(const wchar_t* caption, SIZE clientSize);

  void Close();

  // Sees a keyboard message for this window or its controls first. True when nothing more is to be done with it.
  virtual bool OnKeyboard(MSG& message) = 0;

  // Closes on WM_CLOSE.
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool closed_ = false;
};

// Throws away what has been typed on this thread and not yet handled, until the keyboard has come to rest.
void DiscardKeystrokes();

// Dispatches the calling thread's messages until `isDone`, which is true, or until the tick count reaches
// `deadline` or the host wants to quit, which is false.
bool DispatchMessagesUntil(const std::function<bool()>& isDone, DWORD deadline);

// A message box with one OK button. Without an owner it is modal to all windows of the thread.
void ShowMessageBox(std::string_view text, const wchar_t* caption, UINT icon, HWND owner = nullptr);

}  // namespace tavu
