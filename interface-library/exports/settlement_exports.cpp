// Settling an inpatient stay.
#include "tavu.h"

#include "exports/business_export.h"

using namespace tavu;

namespace {

constexpr ResultCodes kSettleCodes{.failure = 2, .success = 0};
constexpr ResultCodes kResultCodes{.failure = 2, .success = 1};

// The outputs that a settlement can have, in the order in which the exports list them. Null where one has none.
struct SettlementOutputs {
  char *fyze, *tczf, *bczf, *zxjj, *gwybt, *gwybz, *qtzf, *zhzf, *xjzf, *qfje, *djh, *jsrq, *bz;
};

bool SetReturnParamVar(const TInHospSettlementOutParam_new& settlement, const SettlementOutputs& outputs) {
  Put(outputs.fyze, settlement.InHospTotalMoney);
  Put(outputs.tczf, settlement.FoundPayMoney);
  Put(outputs.bczf, settlement.new_bczf);
  Put(outputs.zxjj, settlement.new_zxjj);
  Put(outputs.gwybt, settlement.ServantMoney_BT);
  Put(outputs.gwybz, settlement.ServantMoney_BZ);
  Put(outputs.qtzf, settlement.new_qtzf);
  Put(outputs.zhzf, settlement.AcctPayMoney);
  Put(outputs.xjzf, settlement.CashPayMoney);
  Put(outputs.qfje, settlement.StartPointMoney);
  Put(outputs.djh, settlement.InHospSettlementBillNo);
  Put(outputs.jsrq, settlement.SettlementDate);
  Put(outputs.bz, settlement.new_bz);
  return true;
}

// All that sets a _less export apart from its twin, whose name it even logs.
int WithShortRemark(int result, const ResultCodes& codes, char* po_bz) noexcept {
  if (result == codes.success) BestEffort([&] { Put(po_bz, "(略)"); });
  return result;
}

}  // namespace

int __stdcall fyyjs_new(const char* /*pi_fwjgh*/, const char* pi_zyh, const char* pi_xzqh, const char* /*pi_cszl*/,
                        const char* /*pi_czy*/, const char* pi_cyrq, char* PO_FYZE, char* PO_TCZF, char* po_bczf,
                        char* po_zxjj, char* PO_GWYBT, char* PO_GWYBZ, char* Po_qtzf, char* PO_ZHZF, char* PO_XJZF,
                        char* PO_qfje, char* PO_DJH, char* Po_bz, char* po_fhz, char* po_msg) {
  const BusinessExport call{
      .name = "fyyjs_new", .region = pi_xzqh, .codes = kSettleCodes, .successText = SuccessText::kServers};
  return call.Run({po_fhz, po_msg}, [&] {
    TInHospSettlementOutParam_new settlement;
    return dmIntfCenter->SettleInHospitalFeePreview_new(Login().HospitalNo, Text(pi_zyh), Text(pi_cyrq), settlement) &&
           SetReturnParamVar(settlement, {PO_FYZE, PO_TCZF, po_bczf, po_zxjj, PO_GWYBT, PO_GWYBZ, Po_qtzf, PO_ZHZF,
                                          PO_XJZF, PO_qfje, PO_DJH, nullptr, Po_bz});
  });
}

int __stdcall fyyjs_new_less(const char* /*pi_fwjgh*/, const char* pi_zyh, const char* pi_xzqh, const char* /*pi_cszl*/,
                             const char* /*pi_czy*/, const char* pi_cyrq, char* PO_FYZE, char* PO_TCZF, char* po_bczf,
                             char* po_zxjj, char* PO_GWYBT, char* PO_GWYBZ, char* Po_qtzf, char* PO_ZHZF, char* PO_XJZF,
                             char* PO_qfje, char* PO_DJH, char* Po_bz, char* po_fhz, char* po_msg) {
  const int result = fyyjs_new(nullptr, pi_zyh, pi_xzqh, nullptr, nullptr, pi_cyrq, PO_FYZE, PO_TCZF, po_bczf, po_zxjj,
                               PO_GWYBT, PO_GWYBZ, Po_qtzf, PO_ZHZF, PO_XJZF, PO_qfje, PO_DJH, nullptr, po_fhz, po_msg);
  return WithShortRemark(result, kSettleCodes, Po_bz);
}

int __stdcall fyjs_new(const char* /*pi_fwjgh*/, const char* pi_zyh, const char* pi_xzqh, const char* pi_cszl,
                       const char* pi_czy, const char* pi_cyrq, const char* Pi_cyqk, const char* pi_icd10,
                       const char* pi_icd10_2, const char* pi_icd10_3, const char* Pi_cyzd, char* PO_FYZE,
                       char* PO_TCZF, char* PO_BCZF, char* PO_ZXJJ, char* PO_GWYBT, char* PO_GWYBZ, char* PO_QTZF,
                       char* PO_ZHZF, char* PO_XJZF, char* PO_qfje, char* PO_DJH, char* po_bz, char* po_fhz,
                       char* po_msg) {
  const BusinessExport call{
      .name = "fyjs_new", .region = pi_xzqh, .codes = kSettleCodes, .successText = SuccessText::kServers};
  return call.Run({po_fhz, po_msg}, [&] {
    TInHospSettlementOutParam_new settlement;
    return dmIntfCenter->SettleInHospitalFee_new(Login().HospitalNo, Text(pi_zyh), Text(pi_cszl), Text(pi_czy),
                                                 Text(pi_cyrq), Text(Pi_cyqk), Text(pi_icd10), Text(pi_icd10_2),
                                                 Text(pi_icd10_3), Text(Pi_cyzd), settlement) &&
           SetReturnParamVar(settlement, {PO_FYZE, PO_TCZF, PO_BCZF, PO_ZXJJ, PO_GWYBT, PO_GWYBZ, PO_QTZF, PO_ZHZF,
                                          PO_XJZF, PO_qfje, PO_DJH, nullptr, po_bz});
  });
}

int __stdcall fyjs_new_less(const char* /*pi_fwjgh*/, const char* pi_zyh, const char* pi_xzqh, const char* pi_cszl,
                            const char* pi_czy, const char* pi_cyrq, const char* Pi_cyqk, const char* pi_icd10,
                            const char* pi_icd10_2, const char* pi_icd10_3, const char* Pi_cyzd, char* PO_FYZE,
                            char* PO_TCZF, char* PO_BCZF, char* PO_ZXJJ, char* PO_GWYBT, char* PO_GWYBZ, char* PO_QTZF,
                            char* PO_ZHZF, char* PO_XJZF, char* PO_qfje, char* PO_DJH, char* po_bz, char* po_fhz,
                            char* po_msg) {
  const int result = fyjs_new(nullptr, pi_zyh, pi_xzqh, pi_cszl, pi_czy, pi_cyrq, Pi_cyqk, pi_icd10, pi_icd10_2,
                              pi_icd10_3, Pi_cyzd, PO_FYZE, PO_TCZF, PO_BCZF, PO_ZXJJ, PO_GWYBT, PO_GWYBZ, PO_QTZF,
                              PO_ZHZF, PO_XJZF, PO_qfje, PO_DJH, nullptr, po_fhz, po_msg);
  return WithShortRemark(result, kSettleCodes, po_bz);
}

int __stdcall hqfyjsjg_new(const char* /*pi_fwjgh*/, const char* PI_ZYH, const char* pi_xzqh, char* PO_TCZF,
                           char* po_bczf, char* po_zxjj, char* pO_GWYBT, char* PO_GWYBZ, char* po_qtzf, char* PO_ZHZF,
                           char* PO_XJZF, char* PO_QFJE, char* PO_JSRQ, char* po_bz, char* PO_FHZ, char* PO_MSG) {
  const BusinessExport call{.name = "hqfyjsjg_new", .region = pi_xzqh, .codes = kResultCodes};
  return call.Run({PO_FHZ, PO_MSG}, [&] {
    TInHospSettlementOutParam_new settlement;
    return dmIntfCenter->GetInHospitalSettlementInfo_new(Login().HospitalNo, Text(PI_ZYH), settlement) &&
           SetReturnParamVar(settlement, {nullptr, PO_TCZF, po_bczf, po_zxjj, pO_GWYBT, PO_GWYBZ, po_qtzf, PO_ZHZF,
                                          PO_XJZF, PO_QFJE, nullptr, PO_JSRQ, po_bz});
  });
}

int __stdcall hqfyjsjg_new_less(const char* /*pi_fwjgh*/, const char* PI_ZYH, const char* pi_xzqh, char* PO_TCZF,
                                char* po_bczf, char* po_zxjj, char* pO_GWYBT, char* PO_GWYBZ, char* po_qtzf,
                                char* PO_ZHZF, char* PO_XJZF, char* PO_QFJE, char* PO_JSRQ, char* po_bz, char* PO_FHZ,
                                char* PO_MSG) {
  const int result = hqfyjsjg_new(nullptr, PI_ZYH, pi_xzqh, PO_TCZF, po_bczf, po_zxjj, pO_GWYBT, PO_GWYBZ, po_qtzf,
                                  PO_ZHZF, PO_XJZF, PO_QFJE, PO_JSRQ, nullptr, PO_FHZ, PO_MSG);
  return WithShortRemark(result, kResultCodes, po_bz);
}

int __stdcall qxjs(const char* pi_xzqh, const char* /*pi_fwjgh*/, const char* pi_zyh, const char* pi_djh,
                   const char* pi_qxcd, const char* pi_jbr, char* po_knbz, char* po_fhz, char* po_msg) {
  const BusinessExport call{.name = "qxjs", .region = pi_xzqh, .codes = {.failure = 2, .success = 1}};
  return call.Run({po_fhz, po_msg}, [&] {
    return dmIntfCenter->CancelInHospitalSettlementInfo(Text(pi_zyh), Text(pi_djh), Text(pi_qxcd), Text(pi_jbr),
                                                        po_knbz);
  });
}
