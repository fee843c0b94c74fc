// The scan-to-pay window. The cashier's scanner types the patient's payment code, then Enter.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace tavu {

class Tfrmbarcodezf : public ModalWindow {
 public:
  // `pay` gets the code with its closing carriage return. When it returns the window closes; what it throws is shown
  // in an error box, and the window stays.
  Tfrmbarcodezf(std::string_view pi_zfje, std::function<void(const std::string& code)> pay);

 private:
  bool OnKeyboard(MSG& message) override;
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void FormKeyPress(wchar_t key);
  void zf(const std::wstring& code);

  std::function<void(const std::string&)> pay_;
  OwnedFont font_;
  HWND RzEdit2 = nullptr;  // shows the code
  HWND RzMemo1 = nullptr;  // shows the progress
  std::wstring Memo1;      // collects the keystrokes
  bool listening_ = true;
};

}  // namespace tavu
