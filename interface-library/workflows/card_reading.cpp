#include "workflows/card_reading.h"

#include "center/intf_center.h"
#include "common/exchange_files.h"
#include "common/reply_readers.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "workflows/card_pin.h"
#include "workflows/generic_operation.h"

namespace tavu {
namespace {

// The last card that was read successfully.
struct RememberedCard {
  std::string c_aaz500;  // card number
  std::string c_aac002;  // citizen identity number
  std::string c_aac003;  // the holder's name

  bool operator==(const RememberedCard&) const = default;
} rememberedCard;

using Outputs = CardHolderOutputs;
constexpr struct {
  HostBuffer Outputs::*output;
  std::string_view element;
} kHolderElements[] = {
    {&Outputs::po_dwmc, "dwmc"},      {&Outputs::po_Cardid, "cardid"},  {&Outputs::po_Sfzhm, "gmsfhm"},
    {&Outputs::po_Name, "xm"},        {&Outputs::po_Sex, "xb"},         {&Outputs::po_Folk, "mz"},
    {&Outputs::po_BirthPlace, "csd"}, {&Outputs::po_BirthDate, "csrq"}, {&Outputs::po_Acntbalance, "ylzhye"},
};

// For a holder who is insured elsewhere, the host finds the region and the personal number in the reply file.
bool SaveRemoteEnrolment(const TXMLRecordArr& records, StatusPair& status) {
  try {
    WriteWholeFile(ResponseFilePath(), std::string(kFileDeclaration) + "\r\n<ROW>\r\n" +
                                           XmlField("BAA008", RecordValue(records, "baa008")) + "\r\n" +
                                           XmlField("AAC001", RecordValue(records, "aac001")) + "\r\n</ROW>\r\n");
    return true;
  } catch (const std::exception& failure) {
    status.Set("-96", std::string("调用接口保存返回值出错，提示信息为:") + failure.what());
    return false;
  }
}

// The person query.
bool kjq_call(std::string_view code, const CardText& card, Outputs& outputs, StatusPair& status) {
  const auto reply = CallGenericOperation(
      code, "input",
      {XmlField("aac002", card.aac002), XmlField("aac003", card.aac003), XmlField("aaz500", card.aaz500),
       XmlField("aae155", card.aae155), XmlField("aaz501", card.aaz501), XmlField("aab034", card.aab034),
       XmlField("aae120", card.readDirectly ? "1" : "0"), XmlField("aae140", "310"), XmlField("zdbm", card.zdbm)},
      status);
  if (!reply) return false;
  TXMLRecordArr records;
  const bool found = !reply->empty() && ReadXml_Tavu(*reply, records, status.po_msg) == "1";
  status.po_fhz.Set(found ? "1" : "-10");
  if (!found) return false;
  for (const auto& [output, element] : kHolderElements) {
    if (const auto value = FindRecord(records, element)) (outputs.*output).Set(*value);
  }
  return outputs.po_Folk.Get() != "YD" || SaveRemoteEnrolment(records, status);
}

bool CheckPin(const CardText& card, std::string_view pin, StatusPair& status) {
  if (!card.IsOfProvince()) return true;
  const PinOutcome outcome = inputPIN(pin);
  if (!outcome.Succeeded()) status.Set(outcome.status, outcome.message);
  return outcome.Succeeded();
}

bool ReadOrdinarily(std::string_view pin, Outputs& outputs, StatusPair& status) {
  constexpr size_t kTerminalCodeLength = 32;
  ForgetCard();
  std::optional<CardText> card = ReadCardText(status);
  if (!card) return false;
  if (card->zdbm.size() > kTerminalCodeLength) std::erase(card->zdbm, '\xFF');  // some readers pad it
  if (!CheckPin(*card, pin, status) || !kjq_call("Q100_sz", *card, outputs, status)) return false;
  rememberedCard = {outputs.po_Cardid.Get(), outputs.po_Sfzhm.Get(), outputs.po_Name.Get()};
  return true;
}

bool ReadForIdentityCheck(std::string_view pin, Outputs& outputs, StatusPair& status) {
  const std::optional<CardText> card = ReadCardText(status, MissingDriver::kUnknownError);
  if (!card || !CheckPin(*card, pin, status) || !kjq_call("SFRD", *card, outputs, status)) return false;
  rememberedCard = {card->aaz500, card->aac002, card->aac003};
  return true;
}

}  // namespace

TReadCardInfoOutParam2 CardHolderOutputs::AsRecord() const {
  return {{po_dwmc.Get(), po_Cardid.Get(), po_Sfzhm.Get(), po_Name.Get(), po_Sex.Get(), po_Folk.Get(),
           po_BirthPlace.Get(), po_BirthDate.Get()},
          po_Acntbalance.Get()};
}

int ReadCardHolder(CardRead kind, std::string_view pi_CardPasswd, CardHolderOutputs& outputs, StatusPair& status) {
  if (!dmIntfCenter->CheckAppServerConnection()) {
    status.po_msg.Set(dmIntfCenter->GetErrorMessage());
    return 2;
  }
  try {
    const auto read = kind == CardRead::kOrdinary ? ReadOrdinarily : ReadForIdentityCheck;
    return read(pi_CardPasswd, outputs, status) ? 1 : -1;
  } catch (const std::exception& failure) {
    dmIntfCenter->SetErrorMessage(failure.what());
    status.Set("-1", failure.what());
    return -1;
  }
}

std::optional<CardText> ReadCard(StatusPair& status) {
  std::optional<CardText> card = ReadCardText(status);
  if (!card) return std::nullopt;
  // An empty memory differs from every card, even from one whose fields are blank.
  const bool isRemembered =
      rememberedCard != RememberedCard() && rememberedCard == RememberedCard{card->aaz500, card->aac002, card->aac003};
  if (card->IsOfProvince() && !isRemembered) {
    status.Set("card_changed", "卡号或身份证号码或姓名与上一次读卡信息不一致");
    return std::nullopt;
  }
  status.Set("1", "");
  return card;
}

void ForgetCard() { rememberedCard = {}; }

}  // namespace tavu
