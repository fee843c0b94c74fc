// The pattern that every call of the employee service follows.
#include "center/intf_center.h"
#include "common/sys_routines.h"
#include "platform/text.h"
#include "services/employee_service.h"
#include "services/proxy.h"

namespace tavu {

std::string TdmIntfCenter::RemoteReply::Value(In name) const { return TSysRoutines::GetKeyValue(pairs, name); }

bool TdmIntfCenter::RemoteReply::CopyOut(In name, HostBuffer& output) const {
  if (succeeded) output.Set(Value(name));
  return succeeded;
}

std::optional<SoapProxy> TdmIntfCenter::GetTavuZgybService() {
  return MakeProxy(TavuZgybService::kService, FAppServerIP, FAppServerPort, *this,
                   "接口DLL程序未能成功建立与社保卡务系统【职工医保】服务器远程连接的实例，\r"
                   "接口调用程序将无法继续运行！请先检查正确配置。");
}

// `values` are the operation's own parameters in wire order. The credentials go where the operation has them.
std::vector<std::wstring> TdmIntfCenter::WithCredentials(const SoapOperation& operation,
                                                         std::initializer_list<In> values) const {
  std::vector<std::wstring> arguments;
  const In* value = values.begin();
  for (const In parameter : operation.Parameters()) {
    if (parameter == "operID") {
      arguments.push_back(Widen(FLoginUserInfo.UserNo));
    } else if (parameter == "operpsw") {
      arguments.push_back(Widen(FLoginUserInfo.UserPassword));
    } else if (parameter == "base64Cert") {
      arguments.push_back(FLoginUserInfo.Base64Cert);
    } else if (value != values.end()) {
      arguments.push_back(Widen(*value++));
    }
  }
  return arguments;
}

std::string TdmIntfCenter::FailurePrefix(const SoapOperation& operation) {
  return std::string(operation.name) + "接口功能调用发生异常！";
}

TdmIntfCenter::RemoteReply TdmIntfCenter::Exchange(const SoapOperation& operation,
                                                   const std::vector<std::wstring>& arguments, In failurePrefix) {
  RemoteReply reply;
  try {
    const auto proxy = GetTavuZgybService();
    if (proxy) reply.pairs = TSysRoutines::MapXmlToKeyValueArray(proxy->Call(operation, arguments));
  } catch (const std::exception& failure) {
    SetErrorMessage(std::string(failurePrefix) + failure.what());
  }
  if (reply.pairs.empty()) return reply;  // a reply without elements leaves the last error as it was
  SetErrorMessage(reply.Value("PO_MSG"));
  reply.succeeded = reply.Value("PO_FHZ") == "1";
  return reply;
}

TdmIntfCenter::RemoteReply TdmIntfCenter::CallRemote(const SoapOperation& operation, std::initializer_list<In> values) {
  return Exchange(operation, WithCredentials(operation, values), FailurePrefix(operation));
}

std::wstring TdmIntfCenter::tavu_call(In jkfwbm, In str_xml) {
  const auto proxy = GetTavuZgybService();
  if (!proxy) throw Failure(FErrorMessage);
  return proxy->Call(TavuZgybService::tavu_call, WithCredentials(TavuZgybService::tavu_call, {jkfwbm, str_xml}));
}

}  // namespace tavu
