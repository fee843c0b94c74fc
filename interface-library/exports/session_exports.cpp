// Logging in and out, the operator's own settings, and the last error.
#include "tavu.h"

#include "exports/business_export.h"
#include "workflows/session.h"

using namespace tavu;

int __stdcall hisLogin(const char* operID, const char* operpsw, char* po_orgid, char* po_orgname, char* po_userbh,
                       char* po_opername, char* po_xxtbz, char* po_xtjgdm, char* po_orgid_old, char* userbh_old,
                       char* PO_FHZ, char* PO_MSG) {
  const auto SetReturnParamVar = [&] {
    Put(po_orgid, LoginInfoOutParam.orgid);
    Put(po_orgid_old, LoginInfoOutParam.orgid_old);
    Put(po_orgname, LoginInfoOutParam.orgname);
    Put(po_userbh, LoginInfoOutParam.userbh);
    Put(userbh_old, LoginInfoOutParam.userbh_old);
    Put(po_opername, LoginInfoOutParam.opername);
    Put(po_xxtbz, LoginInfoOutParam.xxtbz);
    Put(po_xtjgdm, LoginInfoOutParam.xtjgdm);
  };
  return RunExport({PO_FHZ, PO_MSG}, [&](StatusPair& status) {
    const LoginBefore before = dmIntfCenter->CurrentLogin();
    const int result = dmIntfCenter->hisLogin(Text(operID), Text(operpsw), LoginInfoOutParam) ? 1 : -1;
    if (result == 1) {
      SetReturnParamVar();
      status.Set("1", StandardSuccessText("hisLogin"));
      CompleteLogin();
    } else {
      ReportLastError(status);
    }
    BestEffort([&] {
      dmIntfCenter->WriteSysLog(before, "hisLogin", "(none)", status.po_fhz.Get(), status.po_msg.Get(),
                                std::to_string(result));
    });
    return result;
  });
}

int __stdcall database_connect(const char* operID, const char* operpsw, const char* servername) {
  return RunExport(
      {}, [&](StatusPair&) { return ConnectDatabase(Text(operID), Text(operpsw), Text(servername)) ? 0 : -1; });
}

int __stdcall database_disconnect() {
  return AtBoundary(1, [] {
    DisconnectDatabase();
    return 1;
  });
}

int __stdcall isNewServer(const char* Pi_xzqh, char* aIsNewServer, char* po_fhz, char* po_msg) {
  const BusinessExport call{.name = "isNewServer",
                            .region = Pi_xzqh,
                            .regionUse = RegionUse::kLogged,
                            .codes = {.failure = -1, .success = 1}};
  return call.Run({po_fhz, po_msg}, [&] { return TdmIntfCenter::IsNewServer(aIsNewServer); });
}

int __stdcall mmxg(const char* old_password, const char* new_password, const char* new_password_cf, char* po_fhz,
                   char* po_msg) {
  return PassThroughExport("mmxg").Run({po_fhz, po_msg}, [&] {
    return dmIntfCenter->FntBiz_mmxg(Text(old_password), Text(new_password), Text(new_password_cf));
  });
}

int __stdcall szMrdlqx(const char* pi_aaz107, const char* pi_bae001, char* po_fhz, char* po_msg) {
  const BusinessExport call{.name = "szMrdlqx",
                            .region = pi_bae001,
                            .regionUse = RegionUse::kChecked,
                            .codes = {.failure = -1, .success = 1},
                            .successText = SuccessText::kEmpty};
  return call.Run({po_fhz, po_msg}, [&] { return dmIntfCenter->FntBiz_szMrdlqx(Text(pi_aaz107), Text(pi_bae001)); });
}

int __stdcall cwdm(const char* /*s_cwdm*/, char* po_cwxx) {
  return AtBoundary(1, [&] {
    Put(po_cwxx, dmIntfCenter->GetErrorMessage());
    return 1;
  });
}
