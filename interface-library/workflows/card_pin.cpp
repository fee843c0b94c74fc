#include "workflows/card_pin.h"

#include <algorithm>
#include <initializer_list>

#include "card-reader/error_texts.h"
#include "center/intf_center.h"
#include "platform/boundary.h"
#include "platform/text.h"

namespace tavu {
namespace {

// The commands of the driver's Run, and the two replies that it puts in place of a request.
constexpr char kOpen[] = "1001";
constexpr char kClose[] = "1002";
constexpr char kVerify[] = "4001";
constexpr char kChange[] = "4002";
constexpr char kAccepted[] = "<DATA>00</DATA>";
constexpr char kRefused[] = "<DATA>99</DATA>";

constexpr int kNotConfirmed = -99;

using Pins = std::initializer_list<std::string_view>;

// A PIN with a bracket could close its element and add others to the command. Half a character would swallow the
// start of the closing tag.
bool PrepareCommand(DriverBuffer& command, const std::string& request, Pins pins) {
  const auto breaksMarkup = [](std::string_view pin) {
    return pin.find_first_of("<>") != std::string_view::npos || HasHalfCharacter(pin);
  };
  return std::ranges::none_of(pins, breaksMarkup) && command.Set(request);
}

PinOutcome UnusablePin() { return {kNotConfirmed, "-1", "密码过长或含有不允许的字符，无法使用!"}; }

std::string Masked(std::string text, Pins pins) {
  // The longer first, in case one is part of the other.
  std::vector<std::string_view> ordered(pins);
  std::ranges::sort(ordered, std::ranges::greater(), &std::string_view::size);
  for (const std::string_view pin : ordered) text = ReplaceAll(text, pin, kPinMask);
  return text;
}

// The driver overwrites the request with its reply. A buffer that still ends like the request, or still holds a PIN,
// was overwritten in part or not at all, and is no reply.
bool IsStillRequest(const std::string& buffer, std::string_view closingTag, Pins pins) {
  return buffer != kRefused &&
         (buffer.ends_with(closingTag) || std::ranges::any_of(pins, [&](auto pin) { return Contains(buffer, pin); }));
}

PinOutcome VerifyHostPin(TSiCard_Base& reader, std::string_view pin) {
  if (!IsPinGiven(pin)) return {-98, "-98", "没有输入密码，无法读取社保卡!"};
  DriverBuffer command;
  if (!PrepareCommand(command, "<PASS>" + std::string(pin) + "</PASS>", {pin})) return UnusablePin();

  DriverBuffer opening;
  const int opened = reader.Run(kOpen, opening);
  if (opening.Text() == kRefused) {
    reader.Run(kClose, opening);
    return {-1, "-1", "个人密码校验发生错误：" + get_errmsg(opened)};
  }
  try {
    reader.Run(kVerify, command);
  } catch (const Failure&) {
    BestEffort([&] { reader.Run(kClose, command); });  // a reader that stays open may refuse the next card
    throw;
  }
  const std::string reply = command.Text();
  const std::string explanation = Masked(reader.pOutInfo.Text(), {pin});
  reader.Run(kClose, command);

  if (reply == kAccepted) return {};
  if (IsStillRequest(reply, "</PASS>", {pin})) return {kNotConfirmed, "-1", "密码校验错误：" + explanation};
  // The reply is passed on as the status, where a "1" would read as success.
  return {kNotConfirmed, reply == "1" ? "-1" : reply, "密码校验错误：" + (reply == kRefused ? explanation : reply)};
}

// The closing command follows only a successful change.
PinOutcome ChangeHostPin(TSiCard_Base& reader, std::string_view oldPin, std::string_view newPin) {
  if (!IsPinGiven(oldPin)) return {-98, "-1", "没有输入原密码，无法修改社保卡密码!"};
  if (!IsPinGiven(newPin)) return {-97, "-1", "没有输入新密码，无法修改社保卡密码!"};
  const Pins pins = {oldPin, newPin};
  DriverBuffer command;
  if (!PrepareCommand(command, "<OLD>" + std::string(oldPin) + "</OLD><NEW>" + std::string(newPin) + "</NEW>", pins)) {
    return UnusablePin();
  }
  const auto failure = [](int code, const std::string& message) {
    return PinOutcome{code != 0 ? code : kNotConfirmed, "-1", message};
  };

  DriverBuffer opening;
  const int opened = reader.Run(kOpen, opening);
  if (opening.Text() == kRefused) return failure(opened, "个人密码修改发生错误：" + get_errmsg(opened));

  const int code = reader.Run(kChange, command);
  const std::string reply = command.Text();
  if (reply == kAccepted) {
    reader.Run(kClose, command);
    return {.result = code};
  }
  if (reply == kRefused) return failure(code, "个人密码修改发生错误：" + get_errmsg(code));
  const bool hasReply = !IsStillRequest(reply, "</NEW>", pins);
  return failure(code, "个人密码校验发生错误：" + (hasReply ? reply : Masked(reader.pOutInfo.Text(), pins)));
}

PinOutcome KeypadOutcome(int code, const TSiCard_Base& reader) {
  return code == 0 ? PinOutcome() : PinOutcome{code, "-100", reader.pOutInfo.Text()};
}

}  // namespace

PinOutcome inputPIN(std::string_view pin) {
  TSiCard_Base& reader = dmIntfCenter->SiCard;
  reader.ReadKeyboardSetting();
  reader.pOutInfo.Clear();  // or a driver that explains nothing would have the last card's data shown as the reason
  if (reader.UsesKeypad()) return KeypadOutcome(reader.iVerifyPIN(TSiCard_Base::kCardType), reader);
  return VerifyHostPin(reader, pin);
}

PinOutcome ChangePin(std::string_view oldPin, std::string_view newPin) {
  TSiCard_Base& reader = dmIntfCenter->SiCard;
  reader.pOutInfo.Clear();
  if (reader.UsesKeypad()) return KeypadOutcome(reader.iChangePIN(TSiCard_Base::kCardType), reader);
  return ChangeHostPin(reader, oldPin, newPin);
}

}  // namespace tavu
