#include "workflows/finger_vein.h"

#include <algorithm>

#include "common/exchange_files.h"
#include "platform/foreign_call.h"
#include "platform/text.h"
#include "platform/xml.h"
#include "workflows/residents_dispatcher.h"

// From the capture library; see ZniFingerVeinlib.def. Each returns 0 for success.
extern "C" {
__declspec(dllimport) int __stdcall FVC_InitDevice();
__declspec(dllimport) int __stdcall FVC_CaptureForServerAfterCEB(const char* challengeId, char* veinTemplate);
__declspec(dllimport) int __stdcall FVC_Terminate();
}

namespace tavu {
namespace {

constexpr size_t kTemplateSize = 2000;  // with the terminating zero

constexpr char kDevice[] = "指静脉设备程序";

bool StartAndCapture(const std::string& challengeId, std::string& veinTemplate) {
  if (const int code = CallForeign(kDevice, FVC_InitDevice)) {
    return FailWithErrorReply("初始化指静脉设备出错，错误代码为:" + std::to_string(code));
  }
  std::string buffer(2 * kTemplateSize, '\0');  // a margin, because the library is not told the size
  const auto capture = [&] { return FVC_CaptureForServerAfterCEB(challengeId.c_str(), buffer.data()); };
  if (const int code = CallForeign(kDevice, capture)) {
    return FailWithErrorReply("指静脉获取指纹出错，错误代码为:" + std::to_string(code));
  }
  veinTemplate = buffer.substr(0, buffer.find('\0'));
  if (veinTemplate.size() >= kTemplateSize) return FailWithErrorReply("指静脉获取指纹出错，设备返回的模板数据过长");
  return std::ranges::all_of(Widen(veinTemplate), IsXmlCharacter) ||
         FailWithErrorReply("指静脉获取指纹出错，设备返回的模板数据含有控制字符");
}

// The device wants FVC_Terminate whatever has happened, even after a failed start.
bool Capture(const std::string& challengeId, std::string& veinTemplate) {
  bool captured = false;
  try {
    captured = StartAndCapture(challengeId, veinTemplate);
  } catch (...) {
    RunGuarded(FVC_Terminate);
    throw;
  }
  CallForeign(kDevice, FVC_Terminate);
  return captured;
}

}  // namespace

bool VerifyFingerVein(std::string_view aFuncCode) {
  CheckRequestFile();  // ends the whole call, where a check that merely fails lets a registration go on
  const TXMLRecordArr request = RequestFields();

  if (!DispatchResidentsRequest("SGSWRU005")) return false;
  const auto challenge = SuccessfulReplyFields();
  std::string veinTemplate;
  if (!challenge || !Capture(RecordValue(*challenge, "challengeid"), veinTemplate)) return false;

  const auto detail = [&](const char* name) { return aFuncCode == "SGSWSB006" ? RecordValue(request, name) : ""; };
  WriteRequestFile({kFileDeclaration, "<ROW>", "<VER>1.1</VER>", XmlField("GROUPNAME", RecordValue(request, "aac002")),
                    XmlField("AKB066", detail("akb066")), XmlField("AAE013", detail("aae013")),
                    XmlField("CKE802", detail("cke802")), XmlField("VEINTEMPLATE", veinTemplate), "</ROW>"});
  return DispatchResidentsRequest("SGSWRU006") && SuccessfulReplyFields();
}

}  // namespace tavu
