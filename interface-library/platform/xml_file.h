// XML as bytes: always read, and written, in the encoding that the document declares (UTF-8 when it declares none).
#pragma once

#include <string>
#include <string_view>

#include "platform/xml.h"

namespace tavu {

std::wstring DecodeXml(std::string_view bytes);

// The file's text, not yet parsed.
std::wstring ReadXmlText(const std::wstring& path);

XmlDocument LoadXml(const std::wstring& path);

// A character that the encoding lacks is written as a character reference.
void SaveXml(const std::wstring& path, const XmlDocument& document);

// Saves a well-formed text as it stands, if its encoding allows.
void SaveXmlText(const std::wstring& path, std::wstring_view text);

// Whether the bytes begin like UTF-16, the one encoding whose line ends are not single bytes.
bool IsUtf16(std::string_view bytes);

}  // namespace tavu
