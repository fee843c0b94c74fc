// The named business operations of the employee service: what each sends, and what it takes from the reply.
#include "center/intf_center.h"
#include "common/sys_routines.h"
#include "services/employee_service.h"

namespace tavu {
namespace {

namespace service = TavuZgybService;

using Person = TPersonInfoOutParam;
constexpr FieldElement<Person> kPersonElements[] = {
    {&Person::PersonNo, "po_grshbzh"}, {&Person::IDCardNO, "po_sfzh"},     {&Person::PersonName, "Po_xm"},
    {&Person::Sex, "Po_xb"},           {&Person::Birthday, "Po_csny"},     {&Person::PersonLabel, "Po_zglb"},
    {&Person::LinkAddress, "po_lxdz"}, {&Person::LinkPhone, "po_lxdh"},    {&Person::FactAge, "po_sznl"},
    {&Person::UnitName, "Po_dwmc"},    {&Person::JoinHIState, "Po_cbzt"},  {&Person::HIAcctBalance, "po_grzhye"},
    {&Person::ybtszt, "po_ybtszt"},    {&Person::ybbxztsm, "po_ybbxztsm"},
};

using Admission = TInHospitalRegInfoOutParam;
constexpr FieldElement<Admission> kAdmissionElements[] = {
    {&Admission::SIInHospRegNo, "po_zyh"},
    {&Admission::SIInHospRegAuditNo, "po_spbh"},
    {&Admission::ThisYearHasInHospCount, "po_bnyzycs"},
    {&Admission::ThisYearHadFoundPayMoney, "po_bntcyzfje"},
    {&Admission::ThisYearCanFoundPayMoney, "po_bntckzfje"},
};

// Each of the three replies about a settlement carries most of these.
using Settlement = TInHospSettlementOutParam_new;
constexpr FieldElement<Settlement> kSettlementElements[] = {
    {&Settlement::InHospSettlementBillNo, "PO_DJH"},
    {&Settlement::InHospTotalMoney, "PO_FYZE"},
    {&Settlement::FoundPayMoney, "PO_TCZF"},
    {&Settlement::ServantMoney_BT, "PO_GWYBT"},
    {&Settlement::ServantMoney_BZ, "PO_GWYBZ"},
    {&Settlement::CashPayMoney, "PO_XJZF"},
    {&Settlement::AcctPayMoney, "PO_ZHZF"},
    {&Settlement::StartPointMoney, "PO_QFJE"},
    {&Settlement::SettlementDate, "PO_JSRQ"},
    {&Settlement::new_bczf, "PO_BCZF"},
    {&Settlement::new_zxjj, "PO_ZXJJ"},
    {&Settlement::new_qtzf, "PO_QTZF"},
    {&Settlement::new_bz, "po_bz"},
};

}  // namespace

bool TdmIntfCenter::GetPersonInfo(In pi_sfbz, In pi_crbz, Person& aPersonInfo) {
  const RemoteReply reply = CallRemote(service::hqgrjbzl, {pi_sfbz, pi_crbz});
  aPersonInfo = RecordFrom<Person>(reply.pairs, kPersonElements);
  return reply.succeeded;
}

bool TdmIntfCenter::RegisterInHospital(In aRegion, In pi_sfbz, In pi_crbz, In pi_yybh, In pi_yllb, In pi_ryrq,
                                       In pi_icd10, In pi_icd10_2, In pi_icd10_3, In pi_ryzd, In pi_zybq, In pi_cwh,
                                       In pi_yyzyh, In pi_jzlb, In pi_jbr, Admission& aInHospitalReg) {
  const RemoteReply reply =
      CallRemote(service::zydj, {pi_sfbz, pi_crbz, aRegion, pi_yybh, pi_yllb, pi_jzlb, pi_ryrq, pi_icd10, pi_icd10_2,
                                 pi_icd10_3, pi_ryzd, pi_zybq, pi_cwh, pi_yyzyh, pi_jbr});
  aInHospitalReg = RecordFrom<Admission>(reply.pairs, kAdmissionElements);
  return reply.succeeded;
}

bool TdmIntfCenter::ModifyInHospitalRegInfo(In pi_fwjgh, In pi_zyh, In pi_ryrq, In pi_icd10, In pi_icd10_2,
                                            In pi_icd10_3, In pi_ryzd, In pi_zybq, In pi_cwh, In pi_yyzyh) {
  return CallRemote(service::zyzlxgall,
                    {pi_fwjgh, pi_zyh, pi_ryrq, pi_icd10, pi_icd10_2, pi_icd10_3, pi_ryzd, pi_zybq, pi_cwh, pi_yyzyh})
      .succeeded;
}

bool TdmIntfCenter::SettleInHospitalFeePreview_new(In pi_fwjgh, In pi_zyh, In pi_cyrq, Settlement& aSettlementInfo) {
  const RemoteReply reply = CallRemote(service::fyyjs_new, {pi_fwjgh, pi_zyh, pi_cyrq});
  aSettlementInfo = RecordFrom<Settlement>(reply.pairs, kSettlementElements);
  return reply.succeeded;
}

bool TdmIntfCenter::SettleInHospitalFee_new(In pi_fwjgh, In pi_zyh, In pi_cszl, In pi_czy, In pi_cyrq, In pi_cyqk,
                                            In pi_icd10, In pi_icd10_2, In pi_icd10_3, In pi_cyzd,
                                            Settlement& aSettlementInfo) {
  const RemoteReply reply = CallRemote(service::fyjs_new, {pi_fwjgh, pi_zyh, pi_cszl, pi_czy, pi_cyrq, pi_cyqk,
                                                           pi_icd10, pi_icd10_2, pi_icd10_3, pi_cyzd});
  aSettlementInfo = RecordFrom<Settlement>(reply.pairs, kSettlementElements);
  return reply.succeeded;
}

bool TdmIntfCenter::GetInHospitalSettlementInfo_new(In pi_fwjgh, In pi_zyh, Settlement& aSettlementInfo) {
  const RemoteReply reply = CallRemote(service::hqfyjsjg_new, {pi_fwjgh, pi_zyh, /*pi_djh=*/""});
  aSettlementInfo = RecordFrom<Settlement>(reply.pairs, kSettlementElements);
  return reply.succeeded;
}

bool TdmIntfCenter::CancelInHospitalSettlementInfo(In pi_zyh, In pi_djh, In pi_qxcd, In pi_jbr, HostBuffer po_knbz) {
  const RemoteReply reply = CallRemote(service::qxjs, {pi_zyh, pi_djh, pi_qxcd, pi_jbr});
  if (!reply.pairs.empty()) po_knbz.Set("0");  // for a refusal too
  return reply.succeeded;
}

bool TdmIntfCenter::DeleteUploadedInHostCharge(In aInHospRegID, In pi_pch) {
  return CallRemote(service::cfmxplsc, {aInHospRegID, pi_pch}).succeeded;
}

bool TdmIntfCenter::QueryInHospFeeUploadSeqNos(In aInHospRegID, HostBuffer po_pch) {
  return CallRemote(service::fypcxxcx, {aInHospRegID}).CopyOut("po_pch", po_pch);
}

bool TdmIntfCenter::AffirmUploadedInHospChargeInfo(In aInHospRegID, In pi_pch, In Pi_qrlx, In pi_jbr) {
  return CallRemote(service::fypcxxqr, {aInHospRegID, pi_pch, Pi_qrlx, pi_jbr}).succeeded;
}

bool TdmIntfCenter::FntBiz_ic_hkhz(In aRegion, In pi_aaz107, In pi_jzrq, In pi_jbr, HostBuffer po_hzjlh) {
  return CallRemote(service::ic_hkhz, {pi_aaz107, aRegion, pi_jzrq, pi_jbr}).CopyOut("po_hzjlh", po_hzjlh);
}

bool TdmIntfCenter::FntBiz_zyfyHz(In aRegion, In pi_aaz107, In pi_aaz216, In pi_AKA042, In pi_cka549, In pi_jbr,
                                  HostBuffer po_jjywh) {
  return CallRemote(service::zyfyHz, {pi_aaz107, aRegion, pi_aaz216, pi_AKA042, pi_cka549, pi_jbr})
      .CopyOut("po_jjywh", po_jjywh);
}

bool TdmIntfCenter::FntBiz_hkgl(In pi_cardid, In pi_fyze, In pi_hklb, In pi_jbr, In pi_aac002_card, In pi_aac003_card,
                                HostBuffer po_hklsh, HostBuffer po_zhzfje, HostBuffer po_zfzfje) {
  const RemoteReply reply =
      CallRemote(service::hkgl, {pi_cardid, pi_fyze, pi_hklb, pi_jbr, pi_aac002_card, pi_aac003_card});
  reply.CopyOut("po_hklsh", po_hklsh);
  reply.CopyOut("po_zhzfje", po_zhzfje);
  reply.CopyOut("po_zfzfje", po_zfzfje);
  return reply.succeeded;
}

bool TdmIntfCenter::FntBiz_xzypAndxyzpSh(In pi_ypxxXml, In pi_shlb) {
  return CallRemote(service::xzypAndxyzpSh, {pi_ypxxXml, pi_shlb}).succeeded;
}

bool TdmIntfCenter::FntBiz_zhuanYuanDj(In pi_zydjXml, HostBuffer po_bae007) {
  return CallRemote(service::zhuanYuanDj, {pi_zydjXml}).CopyOut("po_bae007", po_bae007);
}

bool TdmIntfCenter::FntBiz_Ick_Lsgs(In Pi_Ickh, In Pi_Grbh, In Pi_Gmsfhm, In Pi_Sbr, In Pi_Sbrsfhm, In Pi_Jbr,
                                    In Pi_Yjjg, In Pi_Bz) {
  return CallRemote(service::Ick_Lsgs, {Pi_Ickh, Pi_Grbh, Pi_Gmsfhm, Pi_Sbr, Pi_Sbrsfhm, Pi_Jbr, Pi_Yjjg, Pi_Bz})
      .succeeded;
}

bool TdmIntfCenter::FntBiz_mmxg(In old_password, In new_password, In new_password_cf) {
  return CallRemote(service::mmxg, {old_password, new_password, new_password_cf}).succeeded;
}

bool TdmIntfCenter::FntBiz_szMrdlqx(In pi_aaz107, In pi_bae001) {
  return CallRemote(service::szMrdlqx, {pi_aaz107, pi_bae001}).succeeded;
}

bool TdmIntfCenter::GetBizQuerySql(TBizQueryType ABizQueryType, std::string& ASql) {
  const In sqllb = ABizQueryType == bqtUploadedInHospChargeList ? "1" : "2";
  const RemoteReply reply = Exchange(service::getQuerySQL, WithCredentials(service::getQuerySQL, {sqllb}),
                                     "向服务器请求获取已上传住院费用明细SQL查询语句时发生发生异常！");
  ASql = reply.succeeded ? reply.Value("sql") : "";
  return reply.succeeded;
}

}  // namespace tavu
