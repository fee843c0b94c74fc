// The residents' scheme. These exports have no outputs: the host reads the reply file.
#include "tavu.h"

#include "common/site.h"
#include "exports/business_export.h"
#include "workflows/archive.h"
#include "workflows/residents_dispatcher.h"
#include "workflows/session.h"

using namespace tavu;

namespace {

template <typename Operation>
int RunResidentsExport(Operation operation) noexcept {
  return AtBoundary(-1, [&] { return RunResidentsOperation(operation) ? 1 : -1; });
}

}  // namespace

int __stdcall ConnectAppServer_cxjb(const char* aLoginID, const char* aUserPwd) {
  return RunResidentsExport([&] {
    return ConnectDatabase(Text(aLoginID), Text(aUserPwd), site::kDefaultLoginRegion) || FailWithErrorReply();
  });
}

int __stdcall DisConnectAppServer_cxjb() { return database_disconnect(); }

int __stdcall CallService_cxjb(const char* aFuncCode) {
  return AtBoundary(-1, [&] { return DispatchResidentsRequest(Text(aFuncCode)) ? 1 : -1; });
}

int __stdcall ReadCardInfo_cxjb(int /*aReaderPort*/, const char* aCardPasswd) {
  return RunResidentsExport([&] { return QueryResidentByCard(Text(aCardPasswd)); });
}

int __stdcall FileScan(const char* aFuncCode) {
  return RunResidentsExport([&] { return ScanArchive(Text(aFuncCode)); });
}
