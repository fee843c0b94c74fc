#include "workflows/pass_through.h"

#include "center/intf_center.h"
#include "common/exchange_files.h"
#include "platform/boundary.h"
#include "platform/files.h"
#include "platform/text.h"
#include "workflows/residents_dispatcher.h"

namespace tavu {

// Both files are GBK here, whatever they declare; the hosts that use this export read and write them as plain text.
int PassRequestThrough(std::string_view pi_jydm, StatusPair& status) {
  // It is the residents' module that writes the error reply document.
  if (!dmIntfCenter->CheckResidentsModule()) {
    status.Set("-90", dmIntfCenter->GetErrorMessage());
    return -1;
  }
  std::wstring reply;
  try {
    reply = dmIntfCenter->tavu_call(pi_jydm, ReadFileLines(RequestFilePath()));
  } catch (const std::exception& failure) {
    status.Set("-90", failure.what());
    BestEffort([&] { FailWithErrorReply(std::string("执行接口出错，错误信息为:") + failure.what()); });
    return -1;
  }
  if (reply.empty()) return -1;

  TXMLRecordArr records;
  const std::string answer = ReadXml_Tavu(reply, records, status.po_msg);
  status.po_fhz.Set(answer);
  if (answer != "1") return -10;
  WriteWholeFile(ResponseFilePath(), WithCrLf(Narrow(reply)));
  return 0;
}

}  // namespace tavu
