// Getting the text off the card in the reader.
#pragma once

#include <optional>
#include <string>

#include "records/host_buffer.h"

namespace tavu {

struct CardText {
  std::string aab034;  // the card's region
  std::string aac002;  // citizen identity number
  std::string aaz500;  // card number
  std::string aaz501;  // the card's identification code
  std::string aac003;  // the holder's name
  std::string aae155;  // passed on to the server unread
  std::string zdbm;    // terminal code
  bool readDirectly;   // rather than in two steps, with a key from the server

  // Such a card needs its PIN, and must not be swapped between read and payment.
  bool IsOfProvince() const;
};

// How a driver without the basic read is reported.
enum class MissingDriver { kExplained, kUnknownError };

// Reads the card, in two steps when the reader cannot authenticate it alone. Nothing when that fails, with a status
// that says why and is never "1". Throws when the server's answer is a fault.
std::optional<CardText> ReadCardText(StatusPair& status, MissingDriver missingDriver = MissingDriver::kExplained);

}  // namespace tavu
