// Loading and unloading: the configuration, the card-reader driver, and being a good guest.
#include "support/host.h"

#include <objbase.h>

namespace {

std::string Complaint(const std::string& server, const std::string& setting, const std::string& key) {
  return "尚未在接口DLL程序的配置文件server.ini中正确配置" + server + "应用服务器的" + setting +
         "，\r接口调用程序将无法正常运行！\r\r请先检查并正确配置。\r（[CONFIG]=> " + key + "）";
}

const std::string kNoAddress = Complaint("社保软件系统", "IP地址", "APP_SVR_IP");
const std::string kNoPort = Complaint("社保软件系统", "端口号", "APP_SVR_PORT");

// Whether the thread has COM initialised, and if so whether single-threaded.
HRESULT Apartment() {
  const HRESULT result = CoInitialize(nullptr);
  if (SUCCEEDED(result)) CoUninitialize();
  return result;
}

}  // namespace

TEST_CASE("each empty server setting gets its box, and the last is the last error") {
  const struct {
    std::string ini;
    Texts complaints;
  } cases[] = {
      {"[CONFIG]\nAPP_SVR_IP=\" \"\nAPP_SVR_PORT=1\nSICARD_SVR_PORT=", {kNoAddress}},
      {"\x01\xFF nonsense [", {kNoAddress, kNoPort}},
      {"[CONFIG]\nAPP_SVR_IP=a\nAPP_SVR_PORT=1\nSICARD_SVR_IP=\nSICARD_SVR_PORT=",
       {Complaint("社保卡务系统", "IP地址", "SICARD_SVR_IP"), Complaint("社保卡务系统", "端口号", "SICARD_SVR_PORT")}},
      {"[CONFIG]\nAPP_SVR_IP=a\nAPP_SVR_PORT=1", {}},
  };
  for (const auto& [ini, complaints] : cases) {
    Host host;
    host.folder.Write("server.ini", ini);
    CHECK(host.LastError() == (complaints.empty() ? "" : complaints.back()));
    Texts boxes;
    for (const std::string& complaint : complaints) boxes.push_back("错误: " + complaint);
    CHECK(host.boxes.Take() == boxes);
  }
}

TEST_CASE_FIXTURE(Host, "without server.ini the library loads, and a login fails in the transport") {
  folder.Remove("server.ini");
  CHECK_STARTS(Call("hisLogin").Status(), "-1|-1|hisLogin接口功能调用发生异常！");
  CHECK(boxes.Take() == Texts{"错误: 异常警告提示：无法找到所需配置文件：\r" + folder.PathText("server.ini"),
                              "错误: " + kNoAddress, "错误: " + kNoPort});
}

TEST_CASE("a folder with a path of over 199 characters is found whole") {
  Host host(std::wstring(175 - RunFolder().size(), L'x') + L"\\0123456789");
  REQUIRE(host.folder.Path("").size() > 200);
  host.Call("database_disconnect");
  CHECK(host.folder.Holds("SysLog.txt"));
}

TEST_CASE_FIXTURE(Host, "without a driver the library says so once, and all else works") {
  folder.Remove("RUSICRW.dll");
  LogIn();
  CHECK(boxes.Take() == Texts{"错误: 加载动态库失败：" + folder.PathText("RUSICRW.dll")});
  CHECK(Call("hqgrjbzl").result == 1);
  CHECK(Call("ReadCardInfo").Status() == "-1|-999|无法加载iReadCardBas函数，无法运行对应函数调用");
  CHECK(Call("ReadCardInfo_sfrd").Status() == "-1|-999|iReadCardBas读卡发生错误：未知错误");
  CHECK(Call("hkgl").result == -99);
  CHECK_FALSE(WindowCaptioned("系统信息提示"));
}

TEST_CASE("the driver family's folder is copied over the library's before the driver is loaded") {
  const struct {
    std::string setting, subFolder;
    bool isCopied;
  } cases[] = {
      {"读卡 乗.dll", "读卡 乗", true}, {"abc", "abc", true},        {"LSCard.DLL", "ds", true},
      {"other.dll", "ds", false},       {"a\\b.dll", "a\\b", false}, {"a/b.dll", "a\\b", false},
      {"..\\up.dll", "..\\up", false},
  };
  for (const auto& [setting, subFolder, isCopied] : cases) {
    INFO(setting);
    Host host(L"\\library");
    host.folder.Write("rusi.ini", "[DLL]\nDLL=" + setting);
    host.folder.Install(L"card_driver_basic.dll", subFolder + "\\RUSICRW.dll");
    host.folder.Write(subFolder + "\\data\\keys.txt", "keys");
    // An Xcopy in the host's working folder must not be the one that runs.
    host.folder.Write("work\\Xcopy.exe", "not a program");
    SetCurrentDirectoryW(host.folder.Path("work").c_str());
    CHECK(host.Call("iPInputPIN").result == (isCopied ? -99 : 0));
    CHECK(host.folder.Holds("data\\keys.txt") == isCopied);
  }
}

TEST_CASE("the host's COM state is as it left it") {
  const std::optional<DWORD> models[] = {std::nullopt, COINIT_APARTMENTTHREADED, COINIT_MULTITHREADED};
  for (const auto& model : models) {
    for (const bool logsIn : {false, true}) {
      if (model) CoInitializeEx(nullptr, *model);
      const HRESULT before = Apartment();
      Host host;
      host.Load();
      if (logsIn) host.LogIn();
      CHECK(Apartment() == before);
      host.Unload();
      CHECK(Apartment() == before);
      if (model) CoUninitialize();
      CHECK(Apartment() == S_OK);
    }
  }
}

TEST_CASE_FIXTURE(Host, "another thread may call and unload the library") {
  Load();
  const size_t windows = ThreadWindows().size();
  {
    const Thread worker([&] {
      LogIn();
      Unload();
    });
  }
  Pump(200);
  CHECK(ThreadWindows().size() < windows);
  CHECK_FALSE(WindowCaptioned("系统信息提示"));
  LogIn();
}
