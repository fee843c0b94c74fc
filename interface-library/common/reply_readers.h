// Readers for the replies of the generic operations and for the exchange files.
//
// Each returns a status: the reply's po_fhz, "0" when it has none, and "-99" when it cannot be read. `po_msg` receives
// the reply's message or the reason for "-99", and is otherwise left alone. None of them throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/host_buffer.h"

namespace tavu {

struct XMLRecord {
  std::string name;   // in lower case
  std::string value;  // trimmed
};

using TXMLRecordArr = std::vector<XMLRecord>;

// The value of the last record of a lower-case name.
std::optional<std::string> FindRecord(const TXMLRecordArr& records, std::string_view name);

// The same, or empty when there is none.
std::string RecordValue(const TXMLRecordArr& records, std::string_view name);

// The root's children. For these two a po_fhz of "0" is the status "1".
std::string ReadXml_Tavu(std::wstring_view XMLDATA, TXMLRecordArr& records, HostBuffer& po_msg);
std::string ReadXml_TavuFile(const std::wstring& filename, TXMLRecordArr& records, HostBuffer& po_msg);

// A category of the archive.
struct DAXXRecord {
  std::string LSHQZ;   // prefix of the serial number
  std::string YWLB;    // business category
  std::string DAFLBM;  // the category's code
  std::string DAFLMC;  // the category's name
  std::string DATMMC;  // title of the archive item
};

using TRecordDAXX = std::vector<DAXXRecord>;

// The categories of a reply whose status is "1". `v_da_url`, the archive's address, changes when a row names one.
std::string ReadXmlFile_Tavu_DAFLXX(const std::wstring& FileName, TRecordDAXX& records, std::string& v_da_url,
                                    HostBuffer& po_msg);

}  // namespace tavu
