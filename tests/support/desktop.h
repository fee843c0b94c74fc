// Being the person at the screen.
#pragma once

#include "support/basics.h"

// Runs `tick` every few milliseconds while this thread dispatches messages, inside modal loops too.
class Ticker {
 public:
  explicit Ticker(std::function<void()> tick);
  ~Ticker();
  Ticker(const Ticker&) = delete;

 private:
  UINT_PTR timer_;
};

// Reads and dismisses this thread's message boxes.
class MessageBoxes {
 public:
  // "caption: text" of each box since the last call.
  Texts Take() { return std::exchange(seen_, {}); }

  // Runs once, while the next box is up.
  std::function<void()> meanwhile;

 private:
  void Answer();

  Texts seen_;
  Ticker ticker_{[this] { Answer(); }};
};

// Runs `act` once, as soon as this thread shows a window with that caption.
class WhenShown {
 public:
  WhenShown(const std::string& caption, std::function<void(HWND)> act);

 private:
  bool done_ = false;
  Ticker ticker_;
};

// Dispatches messages until the condition holds, which is the result, or the time is up.
bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds = 10000);
void Pump(DWORD milliseconds);

// The top-level windows of this thread, and its message-only ones.
std::vector<HWND> ThreadWindows();

// Null when this thread has none.
HWND WindowCaptioned(const std::string& caption);

std::vector<HWND> Controls(HWND window);
HWND ControlCaptioned(HWND window, const std::string& caption);
std::string TextOf(HWND window);

// Real input, which goes to whichever window has the focus or lies under the pointer. Digits and "\r" only.
void Type(std::string_view keys);
void Click(HWND control);

// Saves a picture of the window if SCREENSHOTS names a folder.
void Photograph(HWND window, const std::wstring& name);
