// Payments at the counter.
#include "tavu.h"

#include "exports/business_export.h"
#include "workflows/card_reading.h"
#include "workflows/payment_windows.h"

using namespace tavu;

namespace {

// `pay` runs only when the card has passed its re-check. A successful payment uses the card read up.
template <typename Pay>
int PayFromCardAccount(const char* name, SuccessText successText, StatusPair hostStatus, Pay pay) noexcept {
  const BusinessExport call{
      .name = name, .regionUse = RegionUse::kNone, .codes = {.failure = -1, .success = 1}, .successText = successText};
  return call.Run(std::move(hostStatus), [&](StatusPair& status) -> Outcome {
    const std::optional<CardText> card = ReadCard(status);
    if (!card) return Outcome::Reported(-99, /*logged=*/false);
    if (!pay(*card)) return false;
    ForgetCard();
    return true;
  });
}

template <typename Show>
int RunWindowExport(StatusPair hostStatus, Show show) noexcept {
  return RunExport(std::move(hostStatus), [&](StatusPair& status) {
    if (!dmIntfCenter->CheckAppServerConnection()) {
      ReportLastError(status);
      return -1;
    }
    show(status);
    return 0;
  });
}

}  // namespace

int __stdcall hkgl(int /*pi_ReaderPort*/, const char* /*pi_CardPasswd*/, const char* pi_fyze, const char* pi_hklb,
                   const char* pi_jbr, char* Po_hklsh, char* po_zhzfje, char* po_zfzfje, char* po_fhz, char* po_msg) {
  return PayFromCardAccount("hkgl", SuccessText::kEmpty, {po_fhz, po_msg}, [&](const CardText& card) {
    return dmIntfCenter->FntBiz_hkgl(card.aaz500, Text(pi_fyze), Text(pi_hklb), Text(pi_jbr), card.aac002, card.aac003,
                                     Po_hklsh, po_zhzfje, po_zfzfje);
  });
}

int __stdcall hkgl_fntbiz(const char* pi_Cardid, const char* pi_fyze, const char* pi_hklb, const char* /*pi_jbr*/,
                          const char* pi_aac002_card, const char* pi_aac003_card, char* Po_hklsh, char* po_zhzfje,
                          char* po_zfzfje, char* po_fhz, char* po_msg) {
  return PayFromCardAccount("hkgl_fntbiz", SuccessText::kStandard, {po_fhz, po_msg}, [&](const CardText&) {
    return dmIntfCenter->FntBiz_hkgl(Text(pi_Cardid), Text(pi_fyze), Text(pi_hklb), Login().userbh,
                                     Text(pi_aac002_card), Text(pi_aac003_card), Po_hklsh, po_zhzfje, po_zfzfje);
  });
}

int __stdcall hkgl_scan(const char* pi_fyze, const char* /*pi_hklb*/, const char* /*pi_jbr*/, char* Po_hklsh,
                        char* po_zhzfje, char* po_zfzfje, char* po_xm, char* po_kh, char* po_zhye, char* po_fhz,
                        char* po_msg) {
  return RunWindowExport({po_fhz, po_msg}, [&](StatusPair& status) {
    ScanPaymentOutputs outputs{Po_hklsh, po_zhzfje, po_zfzfje, po_xm, po_kh, po_zhye};
    PayByScan(Text(pi_fyze), outputs, status);
  });
}

int __stdcall hkgl_barcode(const char* /*pi_fyze*/, const char* /*pi_hklb*/, const char* /*pi_jbr*/, char* /*Po_hklsh*/,
                           char* /*po_zhzfje*/, char* /*po_zfzfje*/, char* /*po_xm*/, char* /*po_kh*/,
                           char* /*po_zhye*/, char* po_fhz, char* po_msg) {
  return RunWindowExport({po_fhz, po_msg}, ShowQrCode);
}

int __stdcall ic_hkhz(const char* pi_aaz107, const char* pi_bae001, const char* jzrq, const char* /*pi_jbr*/,
                      char* po_hzjlh, char* po_fhz, char* po_msg) {
  const BusinessExport call{.name = "ic_hkhz", .region = pi_bae001, .codes = {.failure = -1, .success = 1}};
  return call.Run({po_fhz, po_msg}, [&] {
    return dmIntfCenter->FntBiz_ic_hkhz(Text(pi_bae001), Text(pi_aaz107), Text(jzrq), Login().userbh, po_hzjlh);
  });
}
