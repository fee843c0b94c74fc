// The small stay-on-top window that shows the center's notices.
#pragma once

#include <string_view>

#include "platform/window.h"

namespace tavu {

class Tfrmpop : private Window {
 public:
  // Hidden, in the bottom right corner above the task bar, with its timer running.
  Tfrmpop();

  // Appends a notice, after dropping the oldest lines until fewer than five are left.
  void setmsg(std::string_view str);

  // Without taking the keyboard from the cashier.
  void Show();

  // While the timer runs, it hides the window every 15 seconds. Enabling a running timer does not restart it.
  void SetTimerEnabled(bool enabled);

 private:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PlaceAboveTaskBar();

  OwnedFont font_;
  HWND RzMemo1;
  bool timerEnabled_ = false;
};

}  // namespace tavu
