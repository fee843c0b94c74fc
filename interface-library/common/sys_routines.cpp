/*
 * Gathers helpers for paths, file sizes, versions and error boxes, and converts between XML and
 * key-value arrays. The array functions share two helpers: ChildrenAsPairs makes pairs from an
 * element's direct children, and FindKey does the lookup for both GetKeyValue and IsExistsKey.
 * Only SaveToXmlFile catches exceptions and reports them through the center message; the XML
 * mapping functions let them through to the caller.
 */
#include "common/sys_routines.h"

#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"
#include "platform/window.h"
#include "platform/xml_file.h"

namespace tavu {
namespace {

TKeyValueArray ChildrenAsPairs(const XmlElement& parent) {
  TKeyValueArray pairs;
  pairs.reserve(parent.children.size());
  for (const XmlElement& child : parent.children) pairs.push_back({child.Name(), child.Value()});
  return pairs;
}

auto FindKey(const TKeyValueArray& pairs, std::string_view key) {
  // The first match wins when a name repeats.
  return std::ranges::find_if(pairs, [&](const TKeyValue& pair) { return SameText(pair.Name, key); });
}

}  // namespace

std::wstring TSysRoutines::GetAppPath() {
  // Asks for this module's path rather than the host program's. The result has no backslash at its
  // end, so callers add their own.
  const std::wstring library = ModulePath(ThisModule());
  return library.substr(0, library.rfind(L'\\'));
}

void TSysRoutines::ErrorMessage(std::string_view AMsg, HWND owner) {
  ShowMessageBox(AMsg, L"错误", MB_ICONSTOP, owner);
}

std::uint64_t TSysRoutines::GetFileSize_Byte(const std::wstring& AFileName) { return FileSize(AFileName); }

// The size in ten-thousandths of a megabyte: 1572864 bytes give 15000.
std::uint64_t TSysRoutines::GetFileSize_Million(const std::wstring& AFileName) {
  constexpr std::uint64_t kMegabyte = 1024 * 1024;
  const std::uint64_t scaled = GetFileSize_Byte(AFileName) * 10000;
  const std::uint64_t whole = scaled / kMegabyte;
  // Doubling the remainder compares it with a half without fractions. An exact half goes to the
  // even number.
  const std::uint64_t twiceRest = scaled % kMegabyte * 2;
  return whole + (twiceRest > kMegabyte || (twiceRest == kMegabyte && whole % 2 == 1) ? 1 : 0);
}

std::string TSysRoutines::GetFileVersionInfo(const std::wstring& AFileName) {
  DWORD unused = 0;
  std::vector<char> resource(GetFileVersionInfoSizeW(AFileName.c_str(), &unused));
  VS_FIXEDFILEINFO* version = nullptr;
  UINT size = 0;
  // A file without version data gives an empty buffer, which must be ruled out before the calls
  // that read it. The version pointer leads into that buffer, so it is good only while the buffer
  // lives.
  if (resource.empty() || !GetFileVersionInfoW(AFileName.c_str(), 0, resource.size(), resource.data()) ||
      !VerQueryValueW(resource.data(), L"\\", reinterpret_cast<void**>(&version), &size) || size < sizeof *version) {
    return "0.00";
  }
  return std::to_string(HIWORD(version->dwFileVersionMS)) + "." + std::to_string(LOWORD(version->dwFileVersionMS)) +
         std::to_string(HIWORD(version->dwFileVersionLS));
}

std::string TSysRoutines::GetKeyValue(const TKeyValueArray& aKeyValueArray, std::string_view aKey) {
  // A missing key and an empty value both give an empty text; IsExistsKey tells them apart.
  const auto pair = FindKey(aKeyValueArray, aKey);
  return pair == aKeyValueArray.end() ? "" : Trim(pair->Value);
}

bool TSysRoutines::IsExistsKey(const TKeyValueArray& aKeyValueArray, std::string_view aKey) {
  return FindKey(aKeyValueArray, aKey) != aKeyValueArray.end();
}

TKeyValueArray TSysRoutines::MapXmlToKeyValueArray(std::wstring_view AXmlString) {
  return ChildrenAsPairs(ParseXml(AXmlString).root);
}

TKeyValueArray TSysRoutines::MapXmlToKeyValueArray(const XmlDocument& aXMLDocument) {
  TKeyValueArray pairs;
  for (const XmlElement& child : aXMLDocument.root.children) {
    // Children with elements of their own are skipped here, whereas the overload for text keeps
    // them.
    if (child.children.empty()) pairs.push_back({child.Name(), child.Value()});
  }
  return pairs;
}

TKeyValueArray TSysRoutines::MapSimpleQryResultXmlToKeyValueArray(std::wstring_view AXmlString) {
  const XmlElement rows = ParseXml(AXmlString).root;
  // Only the first row is mapped. A result without rows gives an empty array, as front() needs at
  // least one child.
  return rows.children.empty() ? TKeyValueArray() : ChildrenAsPairs(rows.children.front());
}

std::wstring TSysRoutines::MapKeyValueArrayToXml(const TKeyValueArray& aKeyValueArray) {
  XmlDocument document{kGbkDeclaration, {.name = L"ROW"}};
  // Each pair becomes a child of ROW, named by its key.
  for (const TKeyValue& pair : aKeyValueArray) document.root.Add(pair.Name, pair.Value);
  return XmlText(document);
}

bool TSysRoutines::SaveToXmlFile(ICenterMessage& CenterMessage, std::string_view aXmlString,
                                 const std::wstring& aXmlFileName) {
  try {
    SaveXmlText(aXmlFileName, Widen(aXmlString));
    return true;
  } catch (const std::exception& failure) {
    return CenterMessage.Fail(std::string("保存XML字符串到本地文件中时发生失败：") + failure.what());
  }
}

}  // namespace tavu
