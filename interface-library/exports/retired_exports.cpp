// Exports that no longer do anything. They stay because a host that imports one would not start without it.
#include "tavu.h"

#include "exports/business_export.h"
#include "platform/window.h"

using namespace tavu;

namespace {

int Decline(int result, StatusPair status, const char* message) noexcept {
  BestEffort([&] { status.Set("-1", message); });
  return result;
}

}  // namespace

int __stdcall hqgrjbzl_gs(const char* /*pi_sfbz*/, const char* /*pi_crbz*/, const char* Pi_xzqh, char* /*po_grshbzh*/,
                          char* /*po_xm*/, char* /*po_xb*/, char* /*po_csny*/, char* /*po_zglb*/, char* /*po_lxdz*/,
                          char* /*po_lxdh*/, char* /*po_sfzh*/, char* /*po_sznl*/, char* /*po_dwmc*/, char* /*po_cbzt*/,
                          char* /*po_ybtszt*/, char* /*po_ybbxztsm*/, char* po_fhz, char* po_msg) {
  constexpr char kMessage[] = "对不起，并不支持hqgrjbzl_gs接口函数功能！";
  const FloatingPointScope floatingPoint;
  BestEffort([&] { ShowMessageBox(kMessage, L"提示", MB_ICONINFORMATION); });
  const BusinessExport call{.name = "hqgrjbzl_gs", .region = Pi_xzqh, .codes = {.failure = 2}};
  return call.Run({po_fhz, po_msg}, [&](StatusPair& status) {
    status.Set("-1", kMessage);
    return Outcome::Reported(3, /*logged=*/true);
  });
}

int __stdcall xmzdxz(const char* /*pi_xmlb*/, char* /*po_fhz*/, char* po_msg) {
  return Decline(
      -1, {nullptr, po_msg},
      "xmzdxz【项目字典下载】接口函数暂不支持实现！\r\r（提示：若需索取最新三大目录字典，请与市医保局联系。）");
}

int __stdcall fyyjs(const char* /*pi_fwjgh*/, const char* /*pi_zyh*/, const char* /*pi_xzqh*/, const char* /*pi_cszl*/,
                    const char* /*pi_czy*/, const char* /*pi_cyrq*/, char* /*PO_FYZE*/, char* /*PO_TCZF*/,
                    char* /*PO_GWYBT*/, char* /*PO_GWYBZ*/, char* /*PO_ZHZF*/, char* /*PO_XJZF*/, char* /*PO_qfje*/,
                    char* /*PO_DJH*/, char* po_fhz, char* po_msg) {
  return Decline(2, {po_fhz, po_msg}, "对不起，fyyjs接口函数已经废弃，转由fyyjs_new接口函数替代实现！");
}

int __stdcall fyjs(const char* /*pi_fwjgh*/, const char* /*pi_zyh*/, const char* /*pi_xzqh*/, const char* /*pi_cszl*/,
                   const char* /*pi_czy*/, const char* /*pi_cyrq*/, const char* /*Pi_cyqk*/, const char* /*Pi_cyzd*/,
                   char* /*PO_FYZE*/, char* /*PO_TCZF*/, char* /*PO_GWYBT*/, char* /*PO_GWYBZ*/, char* /*PO_ZHZF*/,
                   char* /*PO_XJZF*/, char* /*PO_qfje*/, char* /*PO_DJH*/, char* po_fhz, char* po_msg) {
  return Decline(2, {po_fhz, po_msg}, "对不起，fyjs接口函数已经废弃，转由fyjs_new接口函数替代实现！");
}

int __stdcall hqfyjsjg(const char* /*pi_fwjgh*/, const char* /*PI_ZYH*/, const char* /*pi_xzqh*/, char* /*PO_TCZF*/,
                       char* /*PO_GWYBT*/, char* /*PO_GWYBZ*/, char* /*PO_ZHZF*/, char* /*PO_XJZF*/, char* /*PO_QFJE*/,
                       char* /*PO_JSRQ*/, char* PO_FHZ, char* PO_MSG) {
  return Decline(2, {PO_FHZ, PO_MSG}, "对不起，hqfyjsjg接口函数已经废弃，转由hqfyjsjg_new接口函数替代实现！");
}

int __stdcall zyzlcx(const char* /*pi_czybh*/, const char* /*pi_cxtj*/, char* po_fhz, char* po_msg) {
  return Decline(2, {po_fhz, po_msg}, "zyzlcx接口函数已废弃！\r本接口函数只提供给老系统接口访问。");
}

int __stdcall getOldSystemConStr(const char* /*pi_xzqhdm*/, char* /*po_xzjgdm*/, char* /*po_xtjgdm*/, char* /*po_sjlj*/,
                                 char* /*po_yhid*/, char* /*po_czkl*/, char* /*po_xxtbz*/, char* /*po_Ip*/,
                                 char* /*po_Sid*/, char* po_fhz, char* po_msg) {
  return Decline(-1, {po_fhz, po_msg}, "对不起，getOldSystemConStr接口函数已经废弃，不再需要！");
}
