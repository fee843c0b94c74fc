#include "workflows/card_authentication.h"

#include <algorithm>

#include "card-reader/error_texts.h"
#include "center/intf_center.h"
#include "common/delimited_text.h"
#include "common/reply_readers.h"
#include "common/site.h"
#include "platform/text.h"
#include "platform/xml.h"
#include "workflows/generic_operation.h"

namespace tavu {
namespace {

// With these the basic read says that the reader's own PSAM card cannot authenticate the card.
constexpr int kNeedsServerKey[] = {-2201, -2202, -2203, -24, -27272};

constexpr size_t kCardFieldCount = 11;

bool Fail(StatusPair& status, int code, const std::string& message) {
  status.Set(std::to_string(code), message);
  return false;
}

bool CheckStep(int code, const std::string& step, StatusPair& status) {
  return code == 0 || Fail(status, code, step + "读卡发生错误：" + get_errmsg(code));
}

// None for a text that does not end within the buffer.
std::vector<std::string> FieldsIn(const DriverBuffer& buffer) {
  if (!buffer.IsTerminated()) return {};
  return SplitDelimitedText(buffer.Text(), '|', Blanks::kBelongToAField);
}

// The terminal code is the last field, with or without a separator after it.
std::optional<std::string> Get_zdbm(const DriverBuffer& buffer) {
  if (!buffer.IsTerminated()) return std::nullopt;
  std::string text = buffer.Text();
  const size_t last = text.size() - 1;
  if (text.ends_with('|') && CutAtCharacter(text, last).size() == last) text.pop_back();
  const std::vector<std::string> fields = SplitDelimitedText(text, '|', Blanks::kBelongToAField);
  return fields.empty() ? std::nullopt : std::optional(Trim(fields.back()));
}

size_t Strcount(std::string_view text) { return text.size() - ReplaceAll(text, "|", "").size(); }

// Has the server turn the first step's text into the key for the second.
bool C500_call(std::string_view firstStep, std::string_view zdbm, std::string& key, StatusPair& status) {
  const auto reply = CallGenericOperation(
      "C500", "inputxml",
      {XmlField("keyword", firstStep), XmlField("aab301", site::kCardAuthenticationRegion),
       XmlField("baa008", site::kCardAuthenticationRegion), "<typemode>246</typemode><aac002/><aaz500/><aae013/>",
       XmlField("zdbm", zdbm), "<BussinessType>01</BussinessType>"},
      status);
  if (!reply) return false;
  if (reply->empty()) return Fail(status, -10, "社保卡认证失败：服务器没有返回认证结果");
  TXMLRecordArr records;
  const std::string answer = ReadXml_Tavu(*reply, records, status.po_msg);
  status.po_fhz.Set(answer);
  key = RecordValue(records, "inst");
  return answer == "1";
}

bool ReadInTwoSteps(TSiCard_Base& reader, StatusPair& status) {
  reader.pOutInfo.Clear();
  if (!CheckStep(reader.iReadCardBas_HSM_Step1(TSiCard_Base::kCardType), "iReadCardBas_HSM_Step1", status))
    return false;
  const std::optional<std::string> zdbm = Get_zdbm(reader.pOutInfo);
  if (!zdbm) return Fail(status, -1, "iReadCardBas_HSM_Step1读卡发生错误：读卡器返回的认证信息不完整");

  std::string key;
  if (!C500_call(reader.pOutInfo.Text(), *zdbm, key, status)) return false;
  while (Strcount(key) < 2) key += '|';  // the driver wants at least three fields
  DriverBuffer pKey;
  if (!pKey.Set(key)) return Fail(status, -1, "社保卡认证失败：服务器返回的认证密钥过长");

  reader.pOutInfo.Clear();
  return CheckStep(reader.iReadCardBas_HSM_Step2(pKey), "iReadCardBas_HSM_Step2", status);
}

}  // namespace

bool CardText::IsOfProvince() const { return aab034.starts_with(site::kProvincePrefix); }

std::optional<CardText> ReadCardText(StatusPair& status, MissingDriver missingDriver) {
  TSiCard_Base& reader = dmIntfCenter->SiCard;
  reader.pOutInfo.Clear();  // or a driver that writes nothing would present the previous patient's card
  const int code = reader.iReadCardBas(TSiCard_Base::kCardType);
  if (code == TSiCard_Base::kMissingEntry && missingDriver == MissingDriver::kExplained) {
    Fail(status, code, reader.pOutInfo.Text());
    return std::nullopt;
  }
  const bool needsKey = std::ranges::count(kNeedsServerKey, code) > 0;
  if (!(needsKey ? ReadInTwoSteps(reader, status) : CheckStep(code, "iReadCardBas", status))) return std::nullopt;

  const std::vector<std::string> dataList = FieldsIn(reader.pOutInfo);
  // Without a region it would pass for a card from outside the province, which needs no PIN.
  if (dataList.size() < kCardFieldCount || Trim(dataList[0]).empty()) {
    Fail(status, -1, "读卡发生错误：读卡器返回的卡信息不完整");
    return std::nullopt;
  }
  return CardText{.aab034 = dataList[0],
                  .aac002 = dataList[1],
                  .aaz500 = dataList[2],
                  .aaz501 = dataList[3],
                  .aac003 = dataList[4],
                  .aae155 = dataList[9],
                  .zdbm = dataList[10],
                  .readDirectly = !needsKey};
}

}  // namespace tavu
