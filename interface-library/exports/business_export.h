// The steps that the exports share, written once so that each export shows only what is its own.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "center/intf_center.h"
#include "platform/boundary.h"
#include "records/host_buffer.h"

namespace tavu {

// What an export does with the region that the host passes.
enum class RegionUse {
  kSwitched,  // checks it, makes it the current one and logs it
  kChecked,   // checks it, but logs the current one
  kLogged,    // only logs it
  kNone,      // there is none; logs the current one
};

// What po_msg says after a success.
enum class SuccessText {
  kStandard,            // that the export of this name has succeeded
  kServers,             // the server's own message
  kStandardAndServers,  // both, on two lines
  kEmpty,
};

// Hosts rely on each export's own.
struct ResultCodes {
  int badRegion = 2;
  int failure = -1;
  int success = 1;
  std::optional<int> failedCall;  // where a failure after the checks has a code of its own
};

// How an export's own step has ended.
struct Outcome {
  Outcome(bool succeeded_) : succeeded(succeeded_) {}

  // For a step that has set the status pair itself.
  static Outcome Reported(int result, bool logged);

  bool succeeded;
  std::optional<int> ownResult;
  bool logged = true;
};

// The region check, the connection check, the region switch, the export's own step, the status pair and the log.
// A check that fails is not logged.
struct BusinessExport {
  const char* name;
  const char* region = nullptr;
  RegionUse regionUse = RegionUse::kSwitched;
  ResultCodes codes;
  SuccessText successText = SuccessText::kStandard;

  // The step may take the status pair as its argument, and answers a bool or an Outcome.
  template <typename Step>
  int Run(StatusPair status, Step step) const noexcept {
    return AtBoundary(codes.failedCall.value_or(codes.failure), [&] {
      if constexpr (std::is_invocable_v<Step, StatusPair&>) {
        return RunSteps(status, [&] { return step(status); });
      } else {
        return RunSteps(status, step);
      }
    });
  }

 private:
  int RunSteps(StatusPair& status, const std::function<Outcome()>& step) const;
  std::optional<int> Refusal(StatusPair& status) const;
  int Conclude(const Outcome& outcome, StatusPair& status) const;
};

// For an export that takes no region, returns 1 or -1 and has nothing to say after a success.
constexpr BusinessExport PassThroughExport(const char* name) {
  return {.name = name,
          .regionUse = RegionUse::kNone,
          .codes = {.failure = -1, .success = 1},
          .successText = SuccessText::kEmpty};
}

std::string StandardSuccessText(const char* name);

// Sets the status pair to "-1" and the last error.
void ReportLastError(StatusPair& status);

// For an export that has a status pair and does not follow the skeleton. When `work` throws, the failure's text is
// the last error and the message, and the result is -1.
template <typename Work>
int RunExport(StatusPair status, Work work) noexcept {
  return AtBoundary(-1, [&] {
    try {
      return work(status);
    } catch (const std::exception& failure) {
      dmIntfCenter->SetErrorMessage(failure.what());
      ReportLastError(status);
      return -1;
    }
  });
}

// The logged-in operator's values, which some exports send in place of the host's.
inline const TLoginUserInfo& Login() { return dmIntfCenter->GetLoginUserInfo(); }

// Writes one output.
inline void Put(char* output, std::string_view text) { HostBuffer(output).Set(text); }

}  // namespace tavu
