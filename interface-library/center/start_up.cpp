// What happens when the host loads the library.
#include "center/intf_center.h"
#include "common/config_center.h"
#include "common/sys_routines.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tavu {

TdmIntfCenter* dmIntfCenter = nullptr;

void TdmIntfCenter::Start() {
  FSysLogFileName = TSysRoutines::GetAppPath() + L"\\SysLog.txt";
  const TdmConfigCenter config;
  FAppServerIP = Trim(config.GetAppServerIP());
  FAppServerPort = Trim(config.GetAppServerPort());
  FSiCardServerIP = Trim(config.GetSiCardServerIP());
  FSiCardServerPort = Trim(config.GetSiCardServerPort());
  Item_count = config.GetItem_count();
  HOST = config.GetMessageServerHost();
  PORT = config.GetMessageServerPort();

  if (CheckServerSettings("社保软件系统", "APP_SVR", FAppServerIP, FAppServerPort) &&
      CheckServerSettings("社保卡务系统", "SICARD_SVR", FSiCardServerIP, FSiCardServerPort)) {
    FIntfCenter_cxjb.emplace(*this);
  }
  DataModuleCreate();
  started_ = true;
}

// Asked by whatever can reach a server without a login. Until the library has loaded, this thread holds the loader
// lock, and WinInet might wait for threads that cannot start.
bool TdmIntfCenter::CheckStarted() { return started_ || Fail("接口程序尚未启动完毕，请先关闭提示窗口！"); }

bool TdmIntfCenter::CheckServerSettings(In server, In key, const std::string& address, const std::string& port) {
  const auto complain = [&](const char* setting, const char* keySuffix) {
    SetErrorMessage("尚未在接口DLL程序的配置文件server.ini中正确配置" + std::string(server) + "应用服务器的" + setting +
                    "，\r接口调用程序将无法正常运行！\r\r请先检查并正确配置。\r（[CONFIG]=> " + std::string(key) +
                    keySuffix + "）");
    TSysRoutines::ErrorMessage(FErrorMessage);
  };
  if (address.empty()) complain("IP地址", "_IP");
  if (port.empty()) complain("端口号", "_PORT");
  return !address.empty() && !port.empty();
}

void TdmIntfCenter::DataModuleCreate() {
  try {
    // Made here, so that its events come through the loading thread's message loop whichever thread logs in.
    if (!HOST.empty() && !PORT.empty()) {
      WSocket1.emplace(TcpClient::Events{.connected = [this] { WSocket1ChangeState(); },
                                         .received = [this](In chunk) { WSocket1DataAvailable(chunk); }});
    }
    SiCard.Init();
    frmpop.emplace();
  } catch (const std::exception& failure) {
    TSysRoutines::ErrorMessage(failure.what());
  }
}

std::string TdmIntfCenter::GetVersionInfo() {
  if (FDllVersionInfo.empty()) FDllVersionInfo = TSysRoutines::GetFileVersionInfo(ModulePath(nullptr));
  return FDllVersionInfo;
}

}  // namespace tavu
