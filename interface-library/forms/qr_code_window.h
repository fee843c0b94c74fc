// The window that shows the organisation's QR code and offers to save it.
#pragma once

#include <optional>

#include "platform/picture.h"
#include "platform/window.h"

namespace tavu {

class Tfrmbarcode : public ModalWindow {
 public:
  explicit Tfrmbarcode(std::optional<Picture> picture);

 private:
  bool OnKeyboard(MSG& message) override;
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint() const;
  void Button1Click() const;

  std::optional<Picture> Image1;
  OwnedFont font_;
};

}  // namespace tavu
