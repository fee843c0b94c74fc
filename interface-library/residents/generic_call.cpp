// The residents' service's one operation, and the way from request file to reply file.
#include <utility>

#include "common/exchange_files.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/xml_file.h"
#include "residents/residents_module.h"
#include "services/proxy.h"
#include "services/residents_service.h"

namespace tavu {

std::optional<SoapProxy> TdmIntfCenter_cxjb::GetTavuCxjbService() {
  return MakeProxy(VosiService::kService, FIntfCenter.GetAppServerIP(), FIntfCenter.GetAppServerPort(), FIntfCenter,
                   "接口DLL程序未能成功建立与社保业务系统【城乡居保服务器】远程连接的实例，\r"
                   "接口调用程序将无法正常运行！请先检查正确配置。");
}

void TdmIntfCenter_cxjb::TestTryConnectAppServer() {
  if (std::exchange(FHadTestTryConnectAppServer, true)) return;
  try {
    if (const auto proxy = GetTavuCxjbService()) proxy->Call(VosiService::isUseCertSign, {});
  } catch (const std::exception&) {
    // Only a warm-up.
  }
}

std::optional<std::wstring> TdmIntfCenter_cxjb::ExecuteServiceFunction(std::string_view aFuncCode,
                                                                       const std::wstring& aRequestXml) {
  const auto proxy = GetTavuCxjbService();
  if (!proxy) return std::nullopt;
  const TLoginUserInfo& login = FIntfCenter.GetLoginUserInfo();
  try {
    std::wstring reply = proxy->Call(VosiService::callService, {Widen(aFuncCode), aRequestXml, Widen(login.LoginID),
                                                                Widen(login.UserPassword), login.Base64Cert});
    if (!Trim(reply).empty()) return reply;
  } catch (const std::exception& failure) {
    FIntfCenter.SetErrorMessage(
        std::string("接口程序请求城乡居民医保应用服务时发生异常，致使接口功能调用失败！错误信息如下：\r") +
        failure.what());
  }
  return std::nullopt;
}

bool TdmIntfCenter_cxjb::GetRequestParamsXmlFile() {
  if (!FRequestParamsXmlFileName.empty()) return true;
  const std::wstring path = RequestFilePath();
  if (!FileExists(path)) {
    return FIntfCenter.Fail(Narrow(path) +
                            "\r未能在程序运行目录下找到该用于接口调用作为入参的XML文件，致使无法调用接口！");
  }
  FRequestParamsXmlFileName = path;
  return true;
}

std::optional<std::wstring> TdmIntfCenter_cxjb::GetRequestParamsXmlString() {
  if (!GetRequestParamsXmlFile()) return std::nullopt;
  try {
    const std::wstring text = ReadXmlText(FRequestParamsXmlFileName);
    ParseXml(text);
    return std::wstring(WithoutPadding(text));
  } catch (const std::exception& failure) {
    FailToLoadRequest(failure);
    return std::nullopt;
  }
}

bool TdmIntfCenter_cxjb::FailToLoadRequest(const std::exception& failure, std::string_view prefix) {
  return FIntfCenter.Fail(std::string(prefix) + kRequestLoadFailure + failure.what());
}

std::optional<std::wstring> TdmIntfCenter_cxjb::SendRequestFile(std::string_view aFuncCode) {
  const auto request = GetRequestParamsXmlString();
  return request ? ExecuteServiceFunction(aFuncCode, *request) : std::nullopt;
}

// The old reply goes first, so that the host cannot take it for the new one when that cannot be written.
bool TdmIntfCenter_cxjb::DeleteResponseParamsXmlFile() {
  const std::wstring path = ResponseFilePath();
  if (!FileExists(path) || DeleteFileW(path.c_str())) return true;
  return FIntfCenter.Fail(Narrow(path) +
                          "\r无法保存生成该接口调用返回结果文件，致使调用接口发生失败！\r"
                          "请检查该文件是否处于打开使用状态，或是其它原因。");
}

bool TdmIntfCenter_cxjb::BiuldErrResponseParamsXmlFile() {
  if (!DeleteResponseParamsXmlFile()) return false;
  XmlDocument reply{kGbkDeclaration, {.name = L"row"}};
  reply.root.Add("po_fhz", "-1");
  reply.root.Add("po_msg", FIntfCenter.GetErrorMessage());
  ReplaceNonXmlCharacters(reply.root);  // the message may quote a driver, which can say anything
  SaveXml(ResponseFilePath(), reply);
  return true;
}

bool TdmIntfCenter_cxjb::FailWithErrorReply() {
  BiuldErrResponseParamsXmlFile();
  return false;
}

bool TdmIntfCenter_cxjb::FailWithErrorReply(std::string_view reason) {
  FIntfCenter.SetErrorMessage(reason);
  return FailWithErrorReply();
}

bool TdmIntfCenter_cxjb::CallService(std::string_view aFuncCode) {
  const auto reply = SendRequestFile(aFuncCode);
  if (!reply) return FailWithErrorReply();
  if (!DeleteResponseParamsXmlFile()) return false;
  SaveXmlText(ResponseFilePath(), *reply);
  return true;
}

}  // namespace tavu
