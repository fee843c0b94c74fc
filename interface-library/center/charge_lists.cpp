// Charges on their way to the server in batches, and lists on their way back in pages.
#include <algorithm>

#include "center/intf_center.h"
#include "charges/queriers.h"
#include "charges/upload_helper.h"
#include "common/sys_routines.h"
#include "platform/files.h"
#include "platform/text.h"
#include "services/employee_service.h"

namespace tavu {
namespace {

std::string GetUploadChargeXMLString(std::span<const TCharge> batch) {
  XmlDocument upload{kGbkDeclaration, {.name = L"ROWDATA"}};
  for (const TCharge& charge : batch) AddFields(upload.root.Add("ROW"), charge, kChargeElements);
  return Narrow(XmlText(upload));
}

}  // namespace

bool TdmIntfCenter::UploadInHospChargeList(In aInHospRegID, HostBuffer aUploadSeqNo) {
  const std::wstring visit = Widen(aInHospRegID);
  const std::wstring path = TSysRoutines::GetAppPath() + L"\\cfcs\\cfmx" + visit + L".xml";
  const bool staysInFolder = visit.find_first_of(L"\\/:") == std::wstring::npos;
  if (!staysInFolder || !FileExists(path)) {
    return Fail("无法根据就诊记录号找到待上传的XML文档：\r" + Narrow(path) + "\r\r，请检查！");
  }
  TInpatientChargeUploadHelper helper(*this, FLoginUserInfo.HospitalNo_Old, FLoginUserInfo.HospitalNo);
  return helper.LoadChargeList(aInHospRegID, path) &&
         DoUploadInHospChargeList(aInHospRegID, helper.ChargeAryList(), aUploadSeqNo);
}

// Batches that were accepted stay on the server when a later one is not.
bool TdmIntfCenter::DoUploadInHospChargeList(In aInHospRegID, std::span<const TCharge> charges,
                                             HostBuffer& aUploadSeqNo) {
  aUploadSeqNo.Set("");
  if (Item_count < 1) return Fail("待上传XML文件中，无待上传数据内容！\r请检查。");
  while (!charges.empty()) {
    const std::span<const TCharge> batch = charges.first(std::min<size_t>(Item_count, charges.size()));
    if (!ToDoUploadInHospChargeList(aInHospRegID, batch, aUploadSeqNo)) return false;
    charges = charges.subspan(batch.size());
  }
  return true;
}

bool TdmIntfCenter::ToDoUploadInHospChargeList(In aInHospRegID, std::span<const TCharge> batch,
                                               HostBuffer& aUploadSeqNo) {
  const std::string number = aUploadSeqNo.Get();
  const RemoteReply reply =
      CallRemote(TavuZgybService::xmlcfmxcs, {aInHospRegID, GetUploadChargeXMLString(batch), number});
  // Also from a refusal: the host needs the number to delete what the server has kept.
  if (number.empty()) aUploadSeqNo.Set(reply.Value("PO_PCH"));
  return reply.succeeded;
}

bool TdmIntfCenter::GetQueryResultSaveDir(std::wstring& ASaveDir) {
  ASaveDir = TSysRoutines::GetAppPath() + L"\\CXJG";
  return FolderExists(ASaveDir) || CreateDirectoryW(ASaveDir.c_str(), nullptr) ||
         Fail("创建目录" + Narrow(ASaveDir) + "发生失败，致使无法继续调用执行接口方法！");
}

bool TdmIntfCenter::QueryUploadedInHospChargeList(In aRegion, In aInHospRegID) {
  std::wstring folder;
  if (!CheckSqlNumber(aInHospRegID, "就诊记录号") || !GetQueryResultSaveDir(folder)) return false;
  return TdmUploadedInHospChargeListQuerier(*this, *this)
      .Execute({.Region = QuotedForSql(aRegion), .ConditionParam1 = std::string(aInHospRegID)},
               folder + L"\\CFMXCXJG" + Widen(aInHospRegID) + L".xml");
}

bool TdmIntfCenter::QueryInHospFeeSettlementList(In aRegion, In pi_jsksrq, In pi_jszzrq) {
  std::wstring folder;
  if (!CheckSqlNumber(pi_jsksrq, "结算开始日期") || !CheckSqlNumber(pi_jszzrq, "结算终止日期") ||
      !CheckSqlNumber(FLoginUserInfo.HospitalNo, "机构编号") || !GetQueryResultSaveDir(folder)) {
    return false;
  }
  return TdmInHospFeeSettlementListQuerier(*this, *this)
      .Execute({QuotedForSql(aRegion), std::string(pi_jsksrq), std::string(pi_jszzrq), FLoginUserInfo.HospitalNo},
               folder + L"\\JS" + Widen(pi_jsksrq) + Widen(pi_jszzrq) + L".xml");
}

}  // namespace tavu
