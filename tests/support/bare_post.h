// The baseline against which the library's time and memory are measured.
#pragma once

#include "support/basics.h"

#include <wininet.h>

// One WinInet POST to the employee service on a new connection. Returns the reply's body.
inline std::string BarePost(const std::string& port, const std::string& body) {
  const HINTERNET session = InternetOpenW(L"bare", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  const HINTERNET connection =
      InternetConnectW(session, L"127.0.0.1", std::stoi(port), nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
  const HINTERNET request =
      HttpOpenRequestW(connection, L"POST", L"/web/services/TavuZgybService", nullptr, nullptr, nullptr,
                       INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_RELOAD, 0);
  HttpSendRequestW(request, L"Content-Type: text/xml; charset=utf-8\r\nSOAPAction: \"\"\r\nConnection: close\r\n", -1,
                   const_cast<char*>(body.data()), body.size());
  std::string reply;
  char chunk[8192];
  for (DWORD read = 0; InternetReadFile(request, chunk, sizeof chunk, &read) && read > 0;) reply.append(chunk, read);
  for (const HINTERNET handle : {request, connection, session}) InternetCloseHandle(handle);
  return reply;
}
