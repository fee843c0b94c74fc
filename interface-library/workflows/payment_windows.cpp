#include "workflows/payment_windows.h"

#include "center/intf_center.h"
#include "common/number.h"
#include "common/reply_readers.h"
#include "common/sys_routines.h"
#include "forms/qr_code_window.h"
#include "forms/scan_window.h"
#include "workflows/generic_operation.h"
#include "workflows/session.h"

namespace tavu {
namespace {

// What a window has achieved. The host's buffers are written only once it has closed.
struct WindowOutcome {
  StatusPair status;
  TXMLRecordArr records;

  WindowOutcome() { status.Set("-1", "支付取消"); }

  bool Succeeded() const { return status.po_fhz.Get() == "1"; }

  // Throws, and changes nothing, for a failure other than the transport's.
  void Ask(std::string_view code, std::initializer_list<std::string_view> fields) {
    const auto reply = CallGenericOperation(code, "rowdata", fields, status);
    if (!reply) return;
    const bool succeeded = !reply->empty() && ReadXml_Tavu(*reply, records, status.po_msg) == "1";
    status.po_fhz.Set(succeeded ? "1" : "-10");
    // Empty when the reply has none: "cancelled" beside a booked payment invites the cashier to charge again.
    if (succeeded) status.po_msg.Set(RecordValue(records, "po_msg"));
  }

  void ReportTo(StatusPair& host) const { host.Set(status.po_fhz.Get(), status.po_msg.Get()); }
};

// Empty when either is not a number. The payment is booked by now, so that cannot be a failure.
std::string Remainder(std::string_view amountText, std::string_view paidText) {
  const auto amount = Decimal::Parse(amountText);
  const auto paid = Decimal::Parse(paidText);
  if (!amount || !paid) return "";
  const Decimal remainder = *amount - *paid;
  return remainder.IsPositive() ? remainder.ToText() : "0";
}

}  // namespace

void PayByScan(std::string_view pi_zfje, ScanPaymentOutputs& outputs, StatusPair& status) {
  const std::string amount(pi_zfje);  // the host's code runs while the window is open, and may reuse its memory
  WindowOutcome outcome;
  Tfrmbarcodezf frmbarcodezf(amount, [&](const std::string& code) {
    const TLoginUserInfo& login = dmIntfCenter->GetLoginUserInfo();
    outcome.Ask("hospitalScanAppPayment",
                {XmlField("AAZ107", login.HospitalNo), XmlField("MAC", c_mac), XmlField("AAE011", login.userbh),
                 XmlField("AAZ823", code), XmlField("AKB066", amount)});
  });
  frmbarcodezf.ShowModal();

  outcome.ReportTo(status);
  if (!outcome.Succeeded()) return;
  const std::string paid = RecordValue(outcome.records, "akb066");
  outputs.Po_hklsh.Set(RecordValue(outcome.records, "cke884"));
  outputs.po_zhzfje.Set(paid);
  outputs.po_zfzfje.Set(Remainder(amount, paid));
  outputs.po_xm.Set(RecordValue(outcome.records, "aac003"));
  outputs.po_kh.Set(RecordValue(outcome.records, "aaz500"));
  outputs.po_zhye.Set(RecordValue(outcome.records, "aae240"));
}

void ShowQrCode(StatusPair& status) {
  WindowOutcome outcome;
  try {
    outcome.Ask("Get2DimensionalCodel",
                {XmlField("AAZ107", dmIntfCenter->GetLoginUserInfo().HospitalNo), XmlField("MAC", c_mac)});
  } catch (const std::exception& failure) {
    TSysRoutines::ErrorMessage(failure.what());
  }
  Tfrmbarcode frmbarcode(DecodeBase64Picture(outcome.Succeeded() ? RecordValue(outcome.records, "ewmpic") : ""));
  frmbarcode.ShowModal();
  outcome.ReportTo(status);
}

}  // namespace tavu
