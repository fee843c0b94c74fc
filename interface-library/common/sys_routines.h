// Stateless routines that the whole library shares, among them flat XML: a root whose children each hold one value.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/win32.h"
#include "platform/xml.h"
#include "records/center_interfaces.h"
#include "records/key_value.h"

namespace tavu {

class TSysRoutines {
 public:
  TSysRoutines() = delete;

  // The library's own folder, without a trailing backslash. All its files lie there.
  static std::wstring GetAppPath();

  // The modal error box.
  static void ErrorMessage(std::string_view AMsg, HWND owner = nullptr);

  // 0 for a missing file.
  static std::uint64_t GetFileSize_Byte(const std::wstring& AFileName);

  // In ten-thousandths of a megabyte, a half rounded to the even neighbour.
  static std::uint64_t GetFileSize_Million(const std::wstring& AFileName);

  // "2.013" for version 2.0.13.5; "0.00" for a file without a version.
  static std::string GetFileVersionInfo(const std::wstring& AFileName);

  // The trimmed value of the first pair of that name, whatever its case; empty when there is none.
  static std::string GetKeyValue(const TKeyValueArray& aKeyValueArray, std::string_view aKey);
  static bool IsExistsKey(const TKeyValueArray& aKeyValueArray, std::string_view aKey);

  // The root's children. Throws for malformed XML and for a child that holds elements.
  static TKeyValueArray MapXmlToKeyValueArray(std::wstring_view AXmlString);

  // The root's children, without those that hold elements.
  static TKeyValueArray MapXmlToKeyValueArray(const XmlDocument& aXMLDocument);

  // The columns of a query result's first row; none when it has no row. Throws like the text form above.
  static TKeyValueArray MapSimpleQryResultXmlToKeyValueArray(std::wstring_view AXmlString);

  // With the root "ROW". Throws for a name that XML does not allow.
  static std::wstring MapKeyValueArrayToXml(const TKeyValueArray& aKeyValueArray);

  // In the encoding that the text declares.
  static bool SaveToXmlFile(ICenterMessage& CenterMessage, std::string_view aXmlString,
                            const std::wstring& aXmlFileName);
};

// Fills the fields of a record that a table names.
template <typename Record>
Record RecordFrom(const TKeyValueArray& pairs, std::span<const FieldElement<std::type_identity_t<Record>>> table) {
  Record record;
  for (const auto& [field, element] : table) record.*field = TSysRoutines::GetKeyValue(pairs, element);
  return record;
}

// Appends the fields of a record that a table names.
template <typename Record>
void AddFields(XmlElement& parent, const Record& record,
               std::span<const FieldElement<std::type_identity_t<Record>>> table) {
  for (const auto& [field, element] : table) parent.Add(element, record.*field);
}

}  // namespace tavu
