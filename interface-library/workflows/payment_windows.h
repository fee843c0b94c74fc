// Payments by mobile phone: each shows its window, and returns when that has closed.
#pragma once

#include <string>
#include <string_view>

#include "records/host_buffer.h"

namespace tavu {

// Written only for a booked payment.
struct ScanPaymentOutputs {
  HostBuffer Po_hklsh;   // the payment's serial number
  HostBuffer po_zhzfje;  // paid from the card account
  HostBuffer po_zfzfje;  // left for the patient to pay
  HostBuffer po_xm;      // the holder's name
  HostBuffer po_kh;      // card number
  HostBuffer po_zhye;    // the account's balance
};

// The status is "1" paid, "-10" refused or not answered, "-90" the transport failed, "-1" closed without a payment.
void PayByScan(std::string_view pi_zfje, ScanPaymentOutputs& outputs, StatusPair& status);

// The status is as above, with "1" for a QR code that was fetched.
void ShowQrCode(StatusPair& status);

}  // namespace tavu
