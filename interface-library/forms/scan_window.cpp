#include "forms/scan_window.h"

#include <imm.h>

#include <utility>

#include "common/sys_routines.h"
#include "platform/text.h"

namespace tavu {
namespace {

constexpr SIZE kClientSize{600, 372};
constexpr int kPanelHeight = 81;
constexpr int kPanelTop = kClientSize.cy - kPanelHeight;

}  // namespace

Tfrmbarcodezf::Tfrmbarcodezf(std::string_view pi_zfje, std::function<void(const std::string&)> pay)
    : ModalWindow(L"扫一扫收款", kClientSize), pay_(std::move(pay)), font_(MakeFont(L"宋体", 23)) {
  ImmAssociateContext(Handle(), nullptr);  // or a Chinese input method would take the scanner's keys for pinyin
  constexpr DWORD kField = WS_BORDER | WS_DISABLED | ES_AUTOHSCROLL;
  const HFONT font = font_.get();
  AddControl(L"BUTTON", L"支付信息", BS_GROUPBOX, {16, 12, 568, 156}, font);
  AddControl(L"STATIC", L"支付金额", SS_CENTERIMAGE, {36, 56, 104, 36}, font);
  AddControl(L"EDIT", Widen(pi_zfje).c_str(), kField, {148, 56, 416, 36}, font);
  AddControl(L"STATIC", L"扫码信息", SS_CENTERIMAGE, {36, 110, 104, 36}, font);
  RzEdit2 = AddControl(L"EDIT", L"", kField, {148, 110, 416, 36}, font);
  RzMemo1 = AddControl(L"EDIT", L"", WS_BORDER | WS_DISABLED | ES_MULTILINE | ES_READONLY,
                       {16, 184, 568, kPanelTop - 184}, font);
  AddControl(L"BUTTON", L"关闭", BS_PUSHBUTTON, {235, kPanelTop + 18, 130, 45}, font, IDCANCEL);
}

// A press on the button that ends beside it leaves the focus there. The scanner's keys are the window's all the same.
bool Tfrmbarcodezf::OnKeyboard(MSG& message) {
  message.hwnd = Handle();
  return false;
}

std::optional<LRESULT> Tfrmbarcodezf::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHAR) {
    FormKeyPress(static_cast<wchar_t>(wParam));
  } else if (message == WM_COMMAND && wParam == IDCANCEL) {
    Close();
  } else {
    return ModalWindow::OnMessage(message, wParam, lParam);
  }
  return 0;
}

void Tfrmbarcodezf::FormKeyPress(wchar_t key) {
  if (!listening_) return;
  Memo1 += key;
  if (key == L'\r') zf(std::exchange(Memo1, {}));
}

// One scan pays once. What is typed meanwhile, such as a second Enter, must not start another payment, answer the
// error box unread, or reach the host's window and press a button there.
void Tfrmbarcodezf::zf(const std::wstring& code) {
  listening_ = false;
  SetWindowTextW(RzEdit2, std::wstring(Trim(code)).c_str());
  SetWindowTextW(RzMemo1, L"正在执行支付过程，请稍后......");
  RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  try {
    pay_(Narrow(code));
    Close();
  } catch (const std::exception& failure) {
    DiscardKeystrokes();
    TSysRoutines::ErrorMessage(failure.what(), Handle());
    listening_ = true;
  }
  DiscardKeystrokes();
}

}  // namespace tavu
