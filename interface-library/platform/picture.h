// Pictures as servers send them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace tavu {

struct Picture {
  std::string file;  // the bytes as received
  OwnedBitmap bitmap;
  SIZE size;

  void DrawStretched(HDC target, const Bounds& bounds) const;
};

// Nothing unless the text is the Base64 form of a JPEG, PNG, GIF or BMP file.
std::optional<Picture> DecodeBase64Picture(const std::string& base64);

// Asks where to save a file. `filter` is in the form of OPENFILENAME. Nothing when the user cancels.
std::optional<std::wstring> AskForSavePath(HWND owner, const wchar_t* filter);

}  // namespace tavu
