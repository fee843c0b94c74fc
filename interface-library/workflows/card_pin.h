// Verifying and changing a card's PIN: on the reader's keypad, or with PINs that the host has collected.
//
// No PIN gets into a status or a message, even if the driver echoes it.
#pragma once

#include <string>
#include <string_view>

namespace tavu {

struct PinOutcome {
  int result = 0;            // what the PIN exports return
  std::string status = "1";  // what a card read reports as po_fhz
  std::string message;       // empty for a success

  bool Succeeded() const { return status == "1"; }
};

PinOutcome inputPIN(std::string_view pin);

PinOutcome ChangePin(std::string_view oldPin, std::string_view newPin);

}  // namespace tavu
