#include "forms/qr_code_window.h"

#include "common/sys_routines.h"
#include "platform/files.h"

namespace tavu {
namespace {

constexpr int kPictureSide = 450;
constexpr int kPanelHeight = 68;
constexpr int kSaveButton = 100;
constexpr int kCloseButton = IDOK;  // what Enter presses

bool HasExtension(const std::wstring& path) {
  const size_t last = path.find_last_of(L".\\/:");
  return last != std::wstring::npos && path[last] == L'.';
}

}  // namespace

Tfrmbarcode::Tfrmbarcode(std::optional<Picture> picture)
    : ModalWindow(L"二维码收款", {kPictureSide, kPictureSide + kPanelHeight}),
      Image1(std::move(picture)),
      font_(MakeFont(L"宋体", 16)) {
  constexpr int kTop = kPictureSide + 16;
  AddControl(L"BUTTON", L"保存到本地", WS_TABSTOP | BS_PUSHBUTTON, {80, kTop, 130, 36}, font_.get(), kSaveButton);
  AddControl(L"BUTTON", L"关闭", WS_TABSTOP | BS_DEFPUSHBUTTON, {240, kTop, 130, 36}, font_.get(), kCloseButton);
}

bool Tfrmbarcode::OnKeyboard(MSG& message) { return IsDialogMessageW(Handle(), &message); }

std::optional<LRESULT> Tfrmbarcode::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    Paint();
  } else if (message == WM_COMMAND && wParam == kSaveButton) {
    Button1Click();
  } else if (message == WM_COMMAND && wParam == kCloseButton) {
    Close();
  } else {
    return ModalWindow::OnMessage(message, wParam, lParam);
  }
  return 0;
}

void Tfrmbarcode::Paint() const {
  PAINTSTRUCT paint;
  const HDC canvas = BeginPaint(Handle(), &paint);
  if (Image1) Image1->DrawStretched(canvas, {0, 0, kPictureSide, kPictureSide});
  EndPaint(Handle(), &paint);
}

void Tfrmbarcode::Button1Click() const {
  try {
    const auto path = AskForSavePath(Handle(), L"JPEG Image File (*.jpg)\0*.jpg\0");
    if (path && Image1) WriteWholeFile(HasExtension(*path) ? *path : *path + L".jpg", Image1->file);
  } catch (const std::exception& failure) {
    TSysRoutines::ErrorMessage(failure.what(), Handle());
  }
}

}  // namespace tavu
