// Hosts with threads, runtimes and drivers of their own, none of which the library may harm.
#include "stand-ins/mishaps.h"
#include "support/host.h"
#include "support/signatures.h"

TEST_CASE_FIXTURE(Host, "unloading closes no handle of another thread's" * doctest::test_suite("slow")) {
  folder.KeepDriverLoaded();
  std::atomic<bool> done = false;
  std::atomic<int> lost = 0;
  const auto useEvents = [&] {
    while (!done) {
      const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
      const bool wasSet = SetEvent(event);
      lost += !CloseHandle(event) || !wasSet;
    }
  };
  {
    const Thread threads[] = {Thread(useEvents), Thread(useEvents), Thread(useEvents)};
    for (int i = 0; i < 200; ++i) {
      Load();
      Unload();
    }
    done = true;
  }
  CHECK(lost == 0);
}

TEST_CASE_FIXTURE(Host, "a failure is an ordinary one beside another GCC runtime, and after that has gone") {
  constexpr wchar_t kRuntime[] = L"libgcc_s_dw2-1.dll";
  // Whatever else was built with MinGW comes first, or it would hold on to the runtime: the driver, and parts of Wine.
  folder.KeepDriverLoaded();
  LogIn();
  Unload();
  const HMODULE runtime = LoadLibraryW(kRuntime);
  REQUIRE(runtime);
  server.On("zydj", Fault("坏了"));
  const auto fail = [&] { CHECK(Call("zydj").Status() == "2|-1|zydj接口功能调用发生异常！坏了"); };
  LogIn();
  fail();
  Unload();
  LogIn();
  FreeLibrary(runtime);
  if (GetModuleHandleW(kRuntime)) FreeLibrary(runtime);  // its own start-up code has a hold on it too
  CHECK_FALSE(GetModuleHandleW(kRuntime));
  fail();
}

TEST_CASE_FIXTURE(LoggedInHost, "a fault in the card driver fails the export, unseen by the host's handler") {
  const struct {
    std::string name, entry, keypad, lastCall;
  } cases[] = {
      {"hkgl", "iReadCardBas", "0", "iReadCardBas"},
      {"ReadCardInfo", "iReadCardBas_HSM_Step1", "0", "iReadCardBas_HSM_Step1"},
      {"ReadCardInfo", "iReadCardBas_HSM_Step2", "0", "iReadCardBas_HSM_Step2"},
      {"iPInputPIN", "4001", "0", "1002"},
      {"iPInputPIN", "iVerifyPIN", "1", "iVerifyPIN"},
      {"iPChangePIN", "iChangePIN", "1", "iChangePIN"},
  };
  const HandlerFrame hostHandler;
  for (const auto& [name, entry, keypad, lastCall] : cases) {
    for (const auto mishap : kMishaps) {
      INFO(name, " in ", entry);
      folder.Write("rusi.ini", "[KEYBORD]\nPASS=" + keypad);
      reader.answers["iReadCardBas"].code = -2201;
      reader.answers[entry].mishap = mishap;
      const Answer answer = Call(name);
      CHECK(answer.result == -1);
      CHECK_STARTS(answer["po_msg"], "读卡器驱动程序发生异常");
      CHECK(LastError() == answer["po_msg"]);
      CHECK_STARTS(reader.calls.back(), lastCall + "(");
      reader = CardReader();
      CHECK(Call("ReadCardInfo").result == 1);
    }
  }
  CHECK(hostHandler.IsInnermost());
  CHECK(hostHandler.ExceptionsSeen() == 0);
}

TEST_CASE_FIXTURE(LoggedInHost, "a driver's own handlers come first, and get to clean up") {
  reader.answers["iReadCardBas"].mishap = [] {
    const HandlerFrame driverHandler;
    RaiseException(HandlerFrame::kOwnException, 0, 0, nullptr);
  };
  CHECK(Call("ReadCardInfo").result == 1);

  reader.answers["iReadCardBas"].mishap = [] {
    const HandlerFrame driverHandler;
    ThrowForeignException();
  };
  CHECK(Call("ReadCardInfo").Status() == "-1|-1|读卡器驱动程序发生异常（异常代码 0xE06D7363）");
  CHECK(HandlerFrame::unwound == 1);
}

TEST_CASE("an export that is called while a start-up box is shown fails, and sends nothing") {
  for (const char* missing : {"server.ini", "RUSICRW.dll"}) {
    Host host;
    host.folder.Remove(missing);
    host.folder.Write("RequestParams.xml", Row({}));
    bool survived = false;  // Wine swallows a fault inside a timer procedure
    host.boxes.meanwhile = [&] {
      const Answer login = host.Call("hisLogin", {{"operid", kOperator}, {"operpsw", kPassword}});
      CHECK(login.Status() == "-1|-1|接口程序尚未启动完毕，请先关闭提示窗口！");
      for (const auto& [ordinal, name, parameters] : kSignatures) {
        if (Has(parameters, "$") || name == "hqgrjbzl_gs") continue;  // which has a box of its own
        const Answer answer = host.Call(name);
        if (Has(parameters, "po_fhz")) CHECK_MESSAGE(answer["po_fhz"] != "1", std::string(name));
      }
      CHECK(host.Lookup("select 1") == "text:");
      host.Unload();  // the hold that these calls took
      survived = true;
    };
    host.Load();
    CHECK(survived);
    host.boxes.Take();
    CHECK(host.server.TakeKeys().empty());
  }
}
