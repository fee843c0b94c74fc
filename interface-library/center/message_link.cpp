// The link to the center message server: one line out after each login, notices in at any time.
#include "center/intf_center.h"
#include "platform/text.h"

namespace tavu {
namespace {

constexpr DWORD kConnectPatience = 5000;

std::string JsonEscaped(std::string_view utf8) {
  std::string escaped;
  for (const char c : utf8) {
    if (static_cast<unsigned char>(c) < ' ') {
      escaped += "\\u" + HexOfByte(c, 4);
    } else {
      if (c == '"' || c == '\\') escaped += '\\';
      escaped += c;
    }
  }
  return escaped;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length without a last UTF-8 character whose remaining bytes are yet to come.
size_t FinishedLength(std::string_view bytes) {
  for (size_t present = 1; present <= 3 && present <= bytes.size(); ++present) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - present]);
    if (IsContinuation(byte)) continue;
    const size_t needed = byte > 0xF4 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 1;
    return present < needed ? bytes.size() - present : bytes.size();
  }
  return bytes.size();
}

}  // namespace

void TdmIntfCenter::RegisterWithMessageServer(In workstationId) {
  if (!WSocket1 || !WSocket1->Connect(HOST, PORT, kConnectPatience)) return;
  WSocket1->Send(R"({"AAZ107":")" + JsonEscaped(ToUtf8(Widen(workstationId))) + "\"}\r\n");
}

void TdmIntfCenter::WSocket1ChangeState() {
  unfinishedCharacter_.clear();
  if (frmpop) ShowNotice("连接上中心消息服务器");
}

void TdmIntfCenter::WSocket1DataAvailable(std::string_view chunk) {
  if (!frmpop) return;
  if (!IsContinuation(chunk.front())) unfinishedCharacter_.clear();  // then it was no UTF-8 after all
  const std::string bytes = unfinishedCharacter_.append(chunk);
  const size_t finished = FinishedLength(bytes);
  unfinishedCharacter_.erase(0, finished);

  frmpop->SetTimerEnabled(false);  // so that a notice gets its full time
  const std::string notice = Trim(Narrow(Decode(bytes.substr(0, finished), kUtf8).value_or(L"")));
  if (!notice.empty()) ShowNotice(notice);
}

void TdmIntfCenter::ShowNotice(In notice) {
  frmpop->setmsg(notice);
  frmpop->SetTimerEnabled(true);
  frmpop->Show();
}

}  // namespace tavu
