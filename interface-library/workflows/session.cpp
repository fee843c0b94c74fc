#include "workflows/session.h"

#include <algorithm>

#include "center/intf_center.h"
#include "common/site.h"
#include "platform/boundary.h"
#include "platform/text.h"
#include "workflows/archive.h"

#include <rpc.h>

namespace tavu {

THisLoginInfoOutParam LoginInfoOutParam;
std::string c_mac;

namespace {

// A sequential UUID ends in the network card's address. Where Windows makes those bytes up, two UUIDs differ in them.
std::string MacAddress() {
  UUID first;
  UUID second;
  if (UuidCreateSequential(&first) != RPC_S_OK || UuidCreateSequential(&second) != RPC_S_OK) return "";
  const auto node = std::span(first.Data4).last<6>();
  if (!std::ranges::equal(node, std::span(second.Data4).last<6>())) return "";
  std::string mac;
  for (const unsigned char byte : node) mac += HexOfByte(byte, 2);
  return mac;
}

bool ConnectNewServer(std::string_view aValidRegion, std::string_view operID, std::string_view operpsw,
                      std::string_view servername) {
  const LoginBefore before = dmIntfCenter->CurrentLogin();
  const bool connected = dmIntfCenter->ConnectAppServer(aValidRegion, operID, operpsw);
  if (connected) BestEffort(QueyDaxx);
  BestEffort(
      [&] { dmIntfCenter->WriteSysLog(before, "ConnectAppServer", servername, operID, connected ? "0" : "-1"); });
  return connected;
}

}  // namespace

bool SwitchDBServer(std::string_view aRegion, StatusPair& status) {
  status.po_fhz.Set("1");
  if (dmIntfCenter->SwitchAppServer(aRegion)) return true;
  status.Set("-1", dmIntfCenter->GetErrorMessage());
  return false;
}

bool ConnectDatabase(std::string_view operID, std::string_view operpsw, std::string_view servername) {
  if (!ConnectNewServer(site::kDefaultLoginRegion, operID, operpsw, servername)) return false;
  const std::string defaultRegion = dmIntfCenter->GetLoginUserInfo().DefaultLoginRegion;
  StatusPair unused;
  return defaultRegion.empty() || defaultRegion == site::kDefaultLoginRegion || SwitchDBServer(defaultRegion, unused);
}

void CompleteLogin() noexcept {
  BestEffort([] {
    c_mac = MacAddress();
    dmIntfCenter->RegisterWithMessageServer(LoginInfoOutParam.orgid + "_" + c_mac);
  });
  BestEffort(QueyDaxx);
}

void DisconnectDatabase() {
  const LoginBefore before = dmIntfCenter->CurrentLogin();
  dmIntfCenter->DisConnectAppServer();
  dmIntfCenter->WriteSysLog(before, "database_disconnect", "(none)", "(none)", "(none)", "1");
}

}  // namespace tavu
