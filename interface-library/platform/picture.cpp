#include "platform/picture.h"

#include <algorithm>
#include <iterator>

#include "platform/com.h"

#include <commdlg.h>
#include <gdiplus.h>
#include <wincrypt.h>

namespace tavu {
namespace {

constexpr std::string_view kFileSignatures[] = {"\xFF\xD8", "\x89PNG", "GIF8", "BM"};
constexpr UINT kLongestSide = 4096;

// GDI+ without the background thread that it would start by default.
class GdiPlusScope {
 public:
  GdiPlusScope() {
    const Gdiplus::GdiplusStartupInput input(nullptr, TRUE);
    started_ = Gdiplus::GdiplusStartup(&token_, &input, &hooks_) == Gdiplus::Ok;
    if (started_ && hooks_.NotificationHook) hooks_.NotificationHook(&hookToken_);
  }
  ~GdiPlusScope() {
    if (!started_) return;
    if (hooks_.NotificationUnhook) hooks_.NotificationUnhook(hookToken_);
    Gdiplus::GdiplusShutdown(token_);
  }
  GdiPlusScope(const GdiPlusScope&) = delete;
  GdiPlusScope& operator=(const GdiPlusScope&) = delete;

  bool Started() const { return started_; }

 private:
  Gdiplus::GdiplusStartupOutput hooks_;
  ULONG_PTR token_ = 0;
  ULONG_PTR hookToken_ = 0;
  bool started_ = false;
};

// Empty when the text is not Base64.
std::string DecodeBase64(const std::string& text) {
  std::string bytes(text.size(), '\0');
  DWORD size = bytes.size();
  const bool decoded = CryptStringToBinaryA(text.c_str(), text.size(), CRYPT_STRING_BASE64,
                                            reinterpret_cast<BYTE*>(bytes.data()), &size, nullptr, nullptr);
  bytes.resize(decoded ? std::min<size_t>(size, bytes.size()) : 0);
  return bytes;
}

}  // namespace

void Picture::DrawStretched(HDC target, const Bounds& bounds) const {
  const Owned<HDC, &DeleteDC> source(CreateCompatibleDC(target));
  SelectObject(source.get(), bitmap.get());
  SetStretchBltMode(target, COLORONCOLOR);  // keeps the edges of a QR code sharp
  StretchBlt(target, bounds.left, bounds.top, bounds.width, bounds.height, source.get(), 0, 0, size.cx, size.cy,
             SRCCOPY);
}

std::optional<Picture> DecodeBase64Picture(const std::string& base64) {
  std::string file = DecodeBase64(base64);
  if (std::ranges::none_of(kFileSignatures, [&](auto signature) { return file.starts_with(signature); })) return {};

  const ComScope com;
  const GdiPlusScope gdiPlus;
  ComPtr<IStream> stream;
  CreateStreamOnHGlobal(nullptr, TRUE, Into(stream));
  if (!gdiPlus.Started() || !stream || FAILED(stream->Write(file.data(), file.size(), nullptr))) return {};
  stream->Seek({}, STREAM_SEEK_SET, nullptr);

  Gdiplus::Bitmap image(stream.get());
  if (image.GetLastStatus() != Gdiplus::Ok || std::max(image.GetWidth(), image.GetHeight()) > kLongestSide) return {};
  Gdiplus::Color background;  // what transparent parts show
  background.SetFromCOLORREF(GetSysColor(COLOR_BTNFACE));
  HBITMAP bitmap = nullptr;
  if (image.GetHBITMAP(background, &bitmap) != Gdiplus::Ok) return {};
  const SIZE size{static_cast<LONG>(image.GetWidth()), static_cast<LONG>(image.GetHeight())};
  return Picture{std::move(file), OwnedBitmap(bitmap), size};
}

std::optional<std::wstring> AskForSavePath(HWND owner, const wchar_t* filter) {
  wchar_t path[MAX_PATH] = {};
  OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                       .hwndOwner = owner,
                       .lpstrFilter = filter,
                       .lpstrFile = path,
                       .nMaxFile = std::size(path),
                       .Flags = OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY};
  const ComScope com;
  // Loaded only now, because it brings the whole shell into the host.
  static const auto show =
      FindFunction<decltype(&GetSaveFileNameW)>(PinSystemLibrary(L"comdlg32.dll"), "GetSaveFileNameW");
  if (!show || !show(&dialog)) return std::nullopt;
  return path;
}

}  // namespace tavu
