// Requests and queries that the host words itself.
#include "tavu.h"

#include "common/number.h"
#include "exports/business_export.h"
#include "platform/com.h"
#include "platform/text.h"
#include "workflows/pass_through.h"

using namespace tavu;

namespace {

// A whole number if it is written as one, a double if it has a point, and otherwise the text.
VARIANT TypedValue(const std::string& text) {
  VARIANT value{};
  const std::optional<Decimal> number = Decimal::Parse(text);
  if (const auto whole = ParseInteger(text)) {
    value.vt = VT_I4;
    value.lVal = *whole;
  } else if (const auto real = number && Contains(text, ".") ? number->ToDouble() : std::nullopt) {
    value.vt = VT_R8;
    value.dblVal = *real;
  } else {
    value.vt = VT_BSTR;
    value.bstrVal = MakeBstr(Widen(text)).release();
  }
  return value;
}

// The log has room for a whole number only. A text could be a patient's data.
std::string LoggedResult(const VARIANT& value, const std::string& text) {
  const auto rounded = value.vt == VT_BSTR ? std::nullopt : Decimal::Parse(text).value().Rounded();
  return rounded ? std::to_string(*rounded) : "(none)";
}

}  // namespace

int __stdcall tavu_call(const char* pi_jydm, char* po_fhz, char* po_msg) {
  return RunExport({po_fhz, po_msg}, [&](StatusPair& status) { return PassRequestThrough(Text(pi_jydm), status); });
}

int __stdcall querySQL(const char* sql, char* po_fhz, char* po_msg) {
  const BusinessExport call{.name = "querySQL", .regionUse = RegionUse::kNone, .codes = {.failure = -1, .success = 1}};
  return call.Run({po_fhz, po_msg}, [&] { return dmIntfCenter->QuerySQL(Text(sql)); });
}

VARIANT __stdcall sqllookup(BSTR sql_str) {
  VARIANT emptyText{};
  emptyText.vt = VT_BSTR;
  return AtBoundary(emptyText, [&] {
    if (!dmIntfCenter->CheckAppServerConnection()) return TypedValue("");
    const LoginBefore before = dmIntfCenter->CurrentLogin();
    std::string text;
    try {
      dmIntfCenter->MyQuerySQL_OneValue(Narrow(ViewOf(sql_str)), text);
    } catch (const std::exception& failure) {
      dmIntfCenter->SetErrorMessage(failure.what());
    }
    const VARIANT value = TypedValue(text);
    BestEffort([&] {
      dmIntfCenter->WriteSysLog(before, "sqllookup", before.Region, "(none)", "(none)", LoggedResult(value, text));
    });
    return value;
  });
}

BSTR __stdcall StrtoHex(BSTR S, int AFormat, BSTR formatstring) {
  return AtBoundary(BSTR(), [&] {
    std::wstring hex;
    for (const char byte : Narrow(ViewOf(S))) hex.append(ViewOf(formatstring)).append(Widen(HexOfByte(byte, AFormat)));
    return MakeBstr(hex).release();
  });
}
