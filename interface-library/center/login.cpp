// The login state and the current region.
#include <algorithm>

#include "center/intf_center.h"
#include "common/site.h"
#include "common/sys_routines.h"
#include "platform/text.h"
#include "services/employee_service.h"

namespace tavu {
namespace {

constexpr char kNotLoggedIn[] = "尚未连接登录系统服务器！";

using Reply = THisLoginInfoOutParam;
constexpr FieldElement<Reply> kLoginElements[] = {
    {&Reply::orgid, "orgid"},   {&Reply::orgid_old, "orgid_old"},   {&Reply::orgname, "orgname"},
    {&Reply::userbh, "userbh"}, {&Reply::userbh_old, "userbh_old"}, {&Reply::opername, "opername"},
    {&Reply::xxtbz, "xxtbz"},   {&Reply::xtjgdm, "xtjgdm"},
};

}  // namespace

void TdmIntfCenter::ClearLoginInfo(bool aIsDepthClear) {
  FErrorMessage.clear();
  if (!aIsDepthClear) return;
  FHadUserLogin = false;
  FLoginUserInfo = {.DefaultLoginRegion = FLoginUserInfo.DefaultLoginRegion};
}

void TdmIntfCenter::RegLoginUserInfo(In aRegion, In aUserNo, In aUserPassword, const THisLoginInfoOutParam& reply,
                                     In aLicencedLoginRegions) {
  FLoginUserInfo = {.Region = std::string(aRegion),
                    .UserNo = std::string(aUserNo),
                    .UserName = reply.opername,
                    .UserPassword = std::string(aUserPassword),
                    .userbh = reply.userbh,
                    .HospitalNo = reply.orgid,
                    .HospitalName = reply.orgname,
                    .HospitalNo_Old = reply.orgid_old,
                    .Userbh_Old = reply.userbh_old.empty() ? std::string(aUserNo) : reply.userbh_old,
                    .LicencedLoginRegions = std::string(aLicencedLoginRegions),
                    .DefaultLoginRegion = reply.xtjgdm,
                    .LoginID = std::string(aUserNo)};
  if (!GetLoginMedicalOrgType(FLoginUserInfo.HospitalNo, FLoginUserInfo.MedicalOrgType)) {
    TSysRoutines::ErrorMessage("获取到当前登录医疗服务机构的【机构类型】时发生失败：\r" + FErrorMessage);
  }
}

bool TdmIntfCenter::hisLogin(In aLoginID, In aUserPassword, THisLoginInfoOutParam& aHisLoginInfoOutParam) {
  if (!CheckStarted()) return false;
  ClearLoginInfo(false);
  if (FIntfCenter_cxjb) FIntfCenter_cxjb->TestTryConnectAppServer();

  const std::string failurePrefix = FailurePrefix(TavuZgybService::hisLogin);
  const RemoteReply reply = Exchange(TavuZgybService::hisLogin,
                                     {Widen(aLoginID), Widen(aUserPassword), FLoginUserInfo.Base64Cert}, failurePrefix);
  aHisLoginInfoOutParam = RecordFrom<Reply>(reply.pairs, kLoginElements);
  if (!reply.succeeded) return false;

  FHadUserLogin = true;
  try {
    RegLoginUserInfo(aHisLoginInfoOutParam.xtjgdm, aLoginID, aUserPassword, aHisLoginInfoOutParam, "");
  } catch (const std::exception& failure) {
    // The server has accepted the operator; only the organisation's type stays unknown.
    SetErrorMessage(failurePrefix + failure.what());
  }
  return true;
}

bool TdmIntfCenter::ConnectAppServer(In aRegion, In aLoginID, In aUserPassword) {
  const TLoginUserInfo earlier = FLoginUserInfo;
  try {
    THisLoginInfoOutParam reply;
    std::string regions;
    if (hisLogin(aLoginID, aUserPassword, reply) && GetLicencedLoginRegion(regions)) {
      RegLoginUserInfo(aRegion, aLoginID, aUserPassword, reply, regions);
      return true;
    }
  } catch (const std::exception& failure) {
    SetErrorMessage(failure.what());
  }
  FHadUserLogin = false;
  FLoginUserInfo = earlier;
  return false;
}

void TdmIntfCenter::DisConnectAppServer() { ClearLoginInfo(true); }

bool TdmIntfCenter::GetLicencedLoginRegion(std::string& aLicencedLoginRegions) {
  return MyQuerySQL_OneValue("select to_char(wmsys.wm_concat(xtjgdm)) xtjgdms from kb21 where akb020='" +
                                 QuotedForSql(FLoginUserInfo.HospitalNo) + "' and dlbz='1'",
                             aLicencedLoginRegions);
}

bool TdmIntfCenter::GetLoginMedicalOrgType(const std::string& AOrgID, std::string& AOrgType) {
  AOrgType.clear();
  return CheckSqlNumber(AOrgID, "机构编号") &&
         MyQuerySQL_OneValue("select akb022 from kb01 where aaz107 = " + AOrgID, AOrgType);
}

bool TdmIntfCenter::SwitchAppServer(In aRegion) {
  if (!CheckAppServerConnection()) return false;
  FLoginUserInfo.Region = aRegion;
  return true;
}

bool TdmIntfCenter::IsValidRegion(In aRegion) { return std::ranges::count(site::kRegions, aRegion) > 0; }

bool TdmIntfCenter::IsNewServer(HostBuffer aIsNewServer) {
  aIsNewServer.Set("1");
  return true;
}

bool TdmIntfCenter::CheckHadUserLogin() { return FHadUserLogin || Fail(kNotLoggedIn); }

bool TdmIntfCenter::CheckUserRegion() {
  const TLoginUserInfo& login = FLoginUserInfo;
  return (!login.Region.empty() && !login.UserNo.empty() && !login.UserPassword.empty()) || Fail(kNotLoggedIn);
}

bool TdmIntfCenter::CheckAppServerConnection() { return CheckHadUserLogin() && CheckUserRegion(); }

}  // namespace tavu
