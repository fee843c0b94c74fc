/*
 * Turns XML replies into name and value records plus a status text. The flat readers pass their
 * parsed document to ReadFlat, while the category reader maps each row to a DAXXRecord. All do
 * their parsing inside ReportingFailure, which turns an exception into "-99" and a message for the
 * host.
 */
#include "common/reply_readers.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/text.h"
#include "platform/xml_file.h"
#include "records/key_value.h"

namespace tavu {
namespace {

// The names must be in lower case: ChildrenAsRecords lowers those of the reply, and FindRecord
// compares exactly.
constexpr FieldElement<DAXXRecord> kCategoryFields[] = {
    {&DAXXRecord::LSHQZ, "lshqz"},   {&DAXXRecord::YWLB, "ywlb"},     {&DAXXRecord::DAFLBM, "daflbm"},
    {&DAXXRecord::DAFLMC, "daflmc"}, {&DAXXRecord::DATMMC, "datmmc"},
};

// Of mixed content, the first run of text counts.
std::string FirstText(const XmlElement& element) {
  std::wstring_view text = Trim(element.text);
  // The text before the first child is tried first, then what follows each child, until one is not
  // blank.
  for (auto child = element.children.begin(); text.empty() && child != element.children.end(); ++child) {
    text = Trim(child->tail);
  }
  return Narrow(text);
}

TXMLRecordArr ChildrenAsRecords(const XmlElement& parent) {
  TXMLRecordArr records;
  for (const XmlElement& child : parent.children) records.push_back({LowerCase(child.Name()), FirstText(child)});
  return records;
}

// The reply's own po_fhz.
std::optional<std::string> ReadStatus(const TXMLRecordArr& records, HostBuffer& po_msg) {
  // The message is passed on whatever the status, even when po_fhz is absent.
  if (const auto message = FindRecord(records, "po_msg")) po_msg.Set(*message);
  return FindRecord(records, "po_fhz");
}

std::string ReadFlat(const XmlDocument& document, TXMLRecordArr& records, HostBuffer& po_msg) {
  records = ChildrenAsRecords(document.root);
  const std::optional<std::string> status = ReadStatus(records, po_msg);
  // "0" and "1" both come out as "1", so a result of "0" here means that the reply had no po_fhz.
  // Other values pass unchanged.
  return status == "0" ? "1" : status.value_or("0");
}

template <typename Reader>
std::string ReportingFailure(HostBuffer& po_msg, Reader read) {
  try {
    return read();
  } catch (const std::exception& failure) {
    po_msg.Set(std::string("解析结算信息出错，提示为：") + failure.what());
    return "-99";
  }
}

}  // namespace

std::optional<std::string> FindRecord(const TXMLRecordArr& records, std::string_view name) {
  // Searching from the back lets the last of several equal names win.
  const auto last = std::find_if(records.rbegin(), records.rend(), [&](const XMLRecord& r) { return r.name == name; });
  return last == records.rend() ? std::nullopt : std::optional(last->value);
}

std::string RecordValue(const TXMLRecordArr& records, std::string_view name) {
  return FindRecord(records, name).value_or("");
}

std::string ReadXml_Tavu(std::wstring_view XMLDATA, TXMLRecordArr& records, HostBuffer& po_msg) {
  // Cleared before parsing, so a reply that cannot be read leaves no records of an earlier call
  // behind.
  records.clear();
  return ReportingFailure(po_msg, [&] { return ReadFlat(ParseXml(XMLDATA), records, po_msg); });
}

std::string ReadXml_TavuFile(const std::wstring& filename, TXMLRecordArr& records, HostBuffer& po_msg) {
  records.clear();
  if (!FileExists(filename)) {
    po_msg.Set("文件" + Narrow(filename) + "不存在");
    return "-99";
  }
  return ReportingFailure(po_msg, [&] { return ReadFlat(LoadXml(filename), records, po_msg); });
}

std::string ReadXmlFile_Tavu_DAFLXX(const std::wstring& FileName, TRecordDAXX& records, std::string& v_da_url,
                                    HostBuffer& po_msg) {
  records.clear();
  return ReportingFailure(po_msg, [&] {
    const XmlElement root = LoadXml(FileName).root;
    std::string status = ReadStatus(ChildrenAsRecords(root), po_msg).value_or("0");
    // Here the status is taken as it stands, without ReadFlat's change of "0" to "1". Any other
    // status returns with no categories and the address untouched.
    if (status != "1") return status;
    const XmlElement* rows = root.FindDescendant("ROWDATA");
    if (!rows) throw Failure("返回结果中没有ROWDATA元素");
    for (const XmlElement& row : rows->children) {
      const TXMLRecordArr fields = ChildrenAsRecords(row);
      DAXXRecord& category = records.emplace_back();
      // An element missing from the row leaves its field empty.
      for (const auto& [field, element] : kCategoryFields) category.*field = RecordValue(fields, element);
      // A row without daurl keeps the address found so far, so the last row that names one
      // decides.
      v_da_url = FindRecord(fields, "daurl").value_or(v_da_url);
    }
    return status;
  });
}

}  // namespace tavu
