// From the card in the reader to its holder's data, and the re-check before money moves.
#pragma once

#include <optional>
#include <string_view>

#include "records/card.h"
#include "records/host_buffer.h"
#include "workflows/card_authentication.h"

namespace tavu {

// An output for which the server's reply has no element is left alone.
struct CardHolderOutputs {
  HostBuffer po_dwmc, po_Cardid, po_Sfzhm, po_Name, po_Sex, po_Folk, po_BirthPlace, po_BirthDate, po_Acntbalance;

  TReadCardInfoOutParam2 AsRecord() const;
};

enum class CardRead {
  kOrdinary,       // ReadCardInfo
  kIdentityCheck,  // ReadCardInfo_sfrd
};

// Reads the card, verifies the PIN of a card of the province, asks the server for the holder and remembers the card.
// 1 for success, 2 when nobody is logged in, -1 for any other failure.
int ReadCardHolder(CardRead kind, std::string_view pi_CardPasswd, CardHolderOutputs& outputs, StatusPair& status);

// Reads the card again. A card of the province must be the remembered one. Nothing, and the status says why, if not.
std::optional<CardText> ReadCard(StatusPair& status);

// After a payment, so that the next one needs the card and its PIN again.
void ForgetCard();

}  // namespace tavu
