// The interface center: the one object through which every export reaches the library's state and services.
//
// An operation that answers false has left its reason as the last error. Each group below has a source file of its
// own; the scheme's terse parameter names are explained in docs/exports.md.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "card-reader/si_card.h"
#include "charges/charge.h"
#include "forms/notice_window.h"
#include "platform/soap.h"
#include "platform/tcp_client.h"
#include "records/card.h"
#include "records/center_interfaces.h"
#include "records/host_buffer.h"
#include "records/inpatient.h"
#include "records/key_value.h"
#include "records/login.h"
#include "residents/residents_module.h"

namespace tavu {

// Who was logged in, and where, when an export began. The call log shows it.
struct LoginBefore {
  std::string Region;
  std::string UserNo;
};

class TdmIntfCenter final : public IIntfCenter2, public IIntfCenter {
 public:
  using In = std::string_view;

  // start_up.cpp

  // Reads the configuration, then sets up the card reader and the notice window. What is wrong with them is shown
  // in error boxes, and the center does without.
  void Start();

  std::string GetErrorMessage() const override { return FErrorMessage; }
  void SetErrorMessage(In Value) override { FErrorMessage = Value; }
  std::string GetAppServerIP() const override { return FAppServerIP; }
  std::string GetAppServerPort() const override { return FAppServerPort; }
  std::string GetVersionInfo() override;

  TSiCard_Base SiCard;

  // login.cpp

  const TLoginUserInfo& GetLoginUserInfo() const override { return FLoginUserInfo; }

  // After a failure an earlier login is still in force.
  bool hisLogin(In aLoginID, In aUserPassword, THisLoginInfoOutParam& aHisLoginInfoOutParam);

  // A login that also fetches the permitted regions. After a failure nobody is logged in.
  bool ConnectAppServer(In aRegion, In aLoginID, In aUserPassword);

  // The server is not told.
  void DisConnectAppServer();

  // Makes a region the current one, without a new login.
  bool SwitchAppServer(In aRegion);

  // Region switches must not ask this: hisLogin fetches no permitted regions.
  bool IsHasLoginRegionLicence(In aRegion) const { return FLoginUserInfo.IsLicencedFor(aRegion); }

  static bool IsValidRegion(In aRegion);
  static bool IsNewServer(HostBuffer aIsNewServer);

  // Whether an operator is logged in.
  bool CheckAppServerConnection();

  // call_log.cpp

  LoginBefore CurrentLogin() const { return {FLoginUserInfo.Region, FLoginUserInfo.UserNo}; }

  // For a business export; for the connect, whose password is not even passed; for a residents' request; for a card
  // read.
  void WriteSysLog(const LoginBefore& before, In AFuncName, In pi_Region, In po_fhz, In po_msg, In AFuncReturnResult);
  void WriteSysLog(const LoginBefore& before, In AFuncName, In pi_Region, In pi_LoginUserNo, In AFuncReturnResult);
  void WriteSysLog(In AFuncName, In AFuncCode, In AFuncReturnResult);
  void WriteSysLog(In AFuncName, In AFuncReturnResult);

  // employee_operations.cpp: true when the server's PO_FHZ is "1". Its PO_MSG becomes the last error either way.

  bool GetPersonInfo(In pi_sfbz, In pi_crbz, TPersonInfoOutParam& aPersonInfo);
  bool RegisterInHospital(In aRegion, In pi_sfbz, In pi_crbz, In pi_yybh, In pi_yllb, In pi_ryrq, In pi_icd10,
                          In pi_icd10_2, In pi_icd10_3, In pi_ryzd, In pi_zybq, In pi_cwh, In pi_yyzyh, In pi_jzlb,
                          In pi_jbr, TInHospitalRegInfoOutParam& aInHospitalReg);
  bool ModifyInHospitalRegInfo(In pi_fwjgh, In pi_zyh, In pi_ryrq, In pi_icd10, In pi_icd10_2, In pi_icd10_3,
                               In pi_ryzd, In pi_zybq, In pi_cwh, In pi_yyzyh);
  bool SettleInHospitalFeePreview_new(In pi_fwjgh, In pi_zyh, In pi_cyrq,
                                      TInHospSettlementOutParam_new& aSettlementInfo);
  bool SettleInHospitalFee_new(In pi_fwjgh, In pi_zyh, In pi_cszl, In pi_czy, In pi_cyrq, In pi_cyqk, In pi_icd10,
                               In pi_icd10_2, In pi_icd10_3, In pi_cyzd,
                               TInHospSettlementOutParam_new& aSettlementInfo);
  bool GetInHospitalSettlementInfo_new(In pi_fwjgh, In pi_zyh, TInHospSettlementOutParam_new& aSettlementInfo);
  bool CancelInHospitalSettlementInfo(In pi_zyh, In pi_djh, In pi_qxcd, In pi_jbr, HostBuffer po_knbz);
  bool DeleteUploadedInHostCharge(In aInHospRegID, In pi_pch);
  bool QueryInHospFeeUploadSeqNos(In aInHospRegID, HostBuffer po_pch);
  bool AffirmUploadedInHospChargeInfo(In aInHospRegID, In pi_pch, In Pi_qrlx, In pi_jbr);
  bool FntBiz_ic_hkhz(In aRegion, In pi_aaz107, In pi_jzrq, In pi_jbr, HostBuffer po_hzjlh);
  bool FntBiz_zyfyHz(In aRegion, In pi_aaz107, In pi_aaz216, In pi_AKA042, In pi_cka549, In pi_jbr,
                     HostBuffer po_jjywh);
  bool FntBiz_hkgl(In pi_cardid, In pi_fyze, In pi_hklb, In pi_jbr, In pi_aac002_card, In pi_aac003_card,
                   HostBuffer po_hklsh, HostBuffer po_zhzfje, HostBuffer po_zfzfje);
  bool FntBiz_xzypAndxyzpSh(In pi_ypxxXml, In pi_shlb);
  bool FntBiz_zhuanYuanDj(In pi_zydjXml, HostBuffer po_bae007);
  bool FntBiz_Ick_Lsgs(In Pi_Ickh, In Pi_Grbh, In Pi_Gmsfhm, In Pi_Sbr, In Pi_Sbrsfhm, In Pi_Jbr, In Pi_Yjjg, In Pi_Bz);
  bool FntBiz_mmxg(In old_password, In new_password, In new_password_cf);
  bool FntBiz_szMrdlqx(In pi_aaz107, In pi_bae001);
  bool GetBizQuerySql(TBizQueryType ABizQueryType, std::string& ASql) override;

  // remote_call.cpp

  // The generic operation: the reply, unread. Every failure throws.
  std::wstring tavu_call(In jkfwbm, In str_xml);

  // sql.cpp

  bool QuerySQL(In aSqlText) override;
  bool MyQuerySQL_OneValue(In aSqlText, In aQueryColName, std::string& aQueryValue) override;
  bool MyQuerySQL_MoreValue(In aSqlText, std::wstring& aQueryResultXML) override;

  // The first column of the first row. Throws when the remote call fails.
  bool MyQuerySQL_OneValue(In aSqlText, std::string& aQueryValue);

  // charge_lists.cpp

  // Uploads cfcs\cfmx<visit>.xml in batches. `aUploadSeqNo` receives the number that the server gives the upload.
  bool UploadInHospChargeList(In aInHospRegID, HostBuffer aUploadSeqNo);

  // Each writes its result file into the folder CXJG.
  bool QueryUploadedInHospChargeList(In aRegion, In aInHospRegID);
  bool QueryInHospFeeSettlementList(In aRegion, In pi_jsksrq, In pi_jszzrq);

  // residents_forwarders.cpp: see TdmIntfCenter_cxjb. All are false when the configuration left no such module.

  bool CheckResidentsModule();
  bool CallService_cbjb_PreDo(In aFuncCode, bool& ab_ReadCardVelifyFlag);
  bool GetRequestXmlInParms(In aFuncCode, TKeyValueArray& aaryRequestInParms);
  bool AddRequestXmlParms(In aFuncCode, const TReadCardInfoOutParam3& aCardInfo);
  bool CallService_cbjb(In aFuncCode);
  bool ReadCardInfo_cbjb(const TReadCardInfoOutParam& aCardInfo);
  bool BiuldErrResponseParamsXmlFile();

  // loss_report.cpp

  // Reports a card's temporary loss to the card authority. `report` comes with its p1i_ fields filled.
  bool ReportLossCard(TSiCardLossReportParams report);

  // message_link.cpp

  // Connects to the center message server, if one is configured, and announces the workstation. Failures are silent.
  void RegisterWithMessageServer(In workstationId);

 private:
  struct RemoteReply {
    bool succeeded = false;
    TKeyValueArray pairs;  // none unless a reply could be read

    std::string Value(In name) const;

    // Copies the element to the host if the call succeeded, which is the result.
    bool CopyOut(In name, HostBuffer& output) const;
  };

  // start_up.cpp
  bool CheckStarted();
  bool CheckServerSettings(In server, In key, const std::string& address, const std::string& port);
  void DataModuleCreate();

  // login.cpp
  void ClearLoginInfo(bool aIsDepthClear);
  void RegLoginUserInfo(In aRegion, In aUserNo, In aUserPassword, const THisLoginInfoOutParam& reply,
                        In aLicencedLoginRegions);
  bool GetLicencedLoginRegion(std::string& aLicencedLoginRegions);
  bool GetLoginMedicalOrgType(const std::string& AOrgID, std::string& AOrgType);
  bool CheckHadUserLogin();
  bool CheckUserRegion();

  // call_log.cpp
  void WriteCallBlock(const LoginBefore& before, In AFuncName, const std::string& inputs, In po_fhz, In po_msg,
                      In AFuncReturnResult);

  // remote_call.cpp
  std::optional<SoapProxy> GetTavuZgybService();
  std::vector<std::wstring> WithCredentials(const SoapOperation& operation, std::initializer_list<In> values) const;
  RemoteReply CallRemote(const SoapOperation& operation, std::initializer_list<In> values);
  RemoteReply Exchange(const SoapOperation& operation, const std::vector<std::wstring>& arguments, In failurePrefix);
  static std::string FailurePrefix(const SoapOperation& operation);

  // sql.cpp
  std::optional<std::wstring> SendSql(In aSqlText);
  bool TakeStatusMessage(std::wstring_view reply);
  bool QueryFirstRow(In aSqlText, TKeyValueArray& row);
  bool GetCurSysTime(std::string& ACurSysTime);
  static std::string QuotedForSql(In value);
  bool CheckSqlNumber(In value, In label);

  // charge_lists.cpp
  bool DoUploadInHospChargeList(In aInHospRegID, std::span<const TCharge> charges, HostBuffer& aUploadSeqNo);
  bool ToDoUploadInHospChargeList(In aInHospRegID, std::span<const TCharge> batch, HostBuffer& aUploadSeqNo);
  bool GetQueryResultSaveDir(std::wstring& ASaveDir);

  // loss_report.cpp
  bool PrepareReportLossCardRequestParams(TSiCardLossReportParams& ArecLossReportParams);
  std::optional<SoapProxy> GetSiCardJBLSGSService();

  // message_link.cpp
  void WSocket1ChangeState();
  void WSocket1DataAvailable(std::string_view chunk);
  void ShowNotice(In notice);

  bool started_ = false;
  std::string FAppServerIP;
  std::string FAppServerPort;
  std::string FSiCardServerIP;
  std::string FSiCardServerPort;
  int Item_count = 0;  // charges in one batch of an upload
  std::string HOST;    // the center message server
  std::string PORT;

  std::string FDllVersionInfo;  // empty until first asked for
  std::wstring FSysLogFileName;
  std::string FErrorMessage;
  bool FHadUserLogin = false;
  TLoginUserInfo FLoginUserInfo;

  std::optional<TdmIntfCenter_cxjb> FIntfCenter_cxjb;  // none when a server setting is empty
  std::optional<Tfrmpop> frmpop;                       // none when the card-reader driver is missing
  std::optional<TcpClient> WSocket1;                   // none when no message server is configured
  std::string unfinishedCharacter_;                    // the start of a UTF-8 character that ended the last chunk
};

// Exists from the library's load to its unload.
extern TdmIntfCenter* dmIntfCenter;

}  // namespace tavu
