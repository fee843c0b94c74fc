#include "exports/business_export.h"

#include "workflows/session.h"

namespace tavu {

Outcome Outcome::Reported(int result, bool logged) {
  Outcome outcome(false);
  outcome.ownResult = result;
  outcome.logged = logged;
  return outcome;
}

std::string StandardSuccessText(const char* name) { return std::string(name) + " 接口方法调用执行成功！"; }

void ReportLastError(StatusPair& status) { status.Set("-1", dmIntfCenter->GetErrorMessage()); }

int BusinessExport::RunSteps(StatusPair& status, const std::function<Outcome()>& step) const {
  const LoginBefore before = dmIntfCenter->CurrentLogin();
  Outcome outcome = false;
  try {
    if (const std::optional<int> refusal = Refusal(status)) return *refusal;
    outcome = step();
  } catch (const std::exception& failure) {
    dmIntfCenter->SetErrorMessage(failure.what());
  }
  const int result = Conclude(outcome, status);
  if (!outcome.logged) return result;

  const bool logsOwnRegion = regionUse == RegionUse::kSwitched || regionUse == RegionUse::kLogged;
  BestEffort([&] {
    dmIntfCenter->WriteSysLog(before, name, logsOwnRegion ? Text(region) : before.Region, status.po_fhz.Get(),
                              status.po_msg.Get(), std::to_string(result));
  });
  return result;
}

// The result with which the checks end the export; nothing when they pass.
std::optional<int> BusinessExport::Refusal(StatusPair& status) const {
  const bool checksRegion = regionUse == RegionUse::kSwitched || regionUse == RegionUse::kChecked;
  if (checksRegion && !TdmIntfCenter::IsValidRegion(Text(region))) {
    dmIntfCenter->SetErrorMessage("所传行政划区代码不是沃岭市辖区内的有效值：" + std::string(Text(region)));
    ReportLastError(status);
    return codes.badRegion;
  }
  if (!dmIntfCenter->CheckAppServerConnection()) {
    ReportLastError(status);
    return codes.failure;
  }
  if (regionUse == RegionUse::kSwitched && Text(region) != Login().Region && !SwitchDBServer(Text(region), status)) {
    status.po_msg.Set("切换连接服务器出现错误：\r" + status.po_msg.Get());
    return codes.failure;
  }
  return std::nullopt;
}

int BusinessExport::Conclude(const Outcome& outcome, StatusPair& status) const {
  if (outcome.ownResult) return *outcome.ownResult;
  if (!outcome.succeeded) {
    ReportLastError(status);
    return codes.failedCall.value_or(codes.failure);
  }
  switch (successText) {
    case SuccessText::kStandard:
      status.Set("1", StandardSuccessText(name));
      break;
    case SuccessText::kServers:
      status.Set("1", dmIntfCenter->GetErrorMessage());
      break;
    case SuccessText::kStandardAndServers:
      status.Set("1", StandardSuccessText(name) + "\r" + dmIntfCenter->GetErrorMessage());
      break;
    case SuccessText::kEmpty:
      status.Set("1", "");
      break;
  }
  return codes.success;
}

}  // namespace tavu
