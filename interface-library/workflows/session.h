// Logging in and out, with everything that a login sets going.
#pragma once

#include <string>
#include <string_view>

#include "records/host_buffer.h"
#include "records/login.h"

namespace tavu {

// The reply to the latest hisLogin.
extern THisLoginInfoOutParam LoginInfoOutParam;

// The workstation's MAC address as of the latest successful hisLogin: twelve hexadecimal digits, or empty.
extern std::string c_mac;

// Makes a region the current one. The message is written only on failure.
bool SwitchDBServer(std::string_view aRegion, StatusPair& status);

// Logs in with the permitted regions, and ends in the operator's default region if there is one.
// `servername` is only logged.
bool ConnectDatabase(std::string_view operID, std::string_view operpsw, std::string_view servername);

// What follows a successful hisLogin: the message link and the archive categories. Neither can fail the login.
void CompleteLogin() noexcept;

void DisconnectDatabase();

}  // namespace tavu
