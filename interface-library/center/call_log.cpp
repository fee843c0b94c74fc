// The blocks of the call log. Support staff search them, so the mixed colons stay as they are.
#include "center/intf_center.h"
#include "common/log_file.h"

namespace tavu {
namespace {

std::string Item(const char* label, std::string_view value) { return std::string(label).append(value); }

}  // namespace

void TdmIntfCenter::WriteCallBlock(const LoginBefore& before, In AFuncName, const std::string& inputs, In po_fhz,
                                   In po_msg, In AFuncReturnResult) {
  TLogFileHelper::WriteinLogFile(
      {
          Item("调用前连接社保机构: ", before.Region),
          Item("调用前登录用户: ", before.UserNo),
          Item("调用函数: ", AFuncName),
          Item("传入参数: ", inputs + "; ……（其它省略）"),
          Item("传出参数：", "（省略）"),
          Item("po_fhz  ：", po_fhz),
          Item("po_msg  ：", po_msg),
          Item("返回结果：", AFuncReturnResult),
          Item("调用后连接机构: ", FLoginUserInfo.Region),
          Item("调用后登录用户: ", FLoginUserInfo.UserNo),
      },
      FSysLogFileName);
}

void TdmIntfCenter::WriteSysLog(const LoginBefore& before, In AFuncName, In pi_Region, In po_fhz, In po_msg,
                                In AFuncReturnResult) {
  WriteCallBlock(before, AFuncName, Item("Pi_Xzqh=", pi_Region), po_fhz, po_msg, AFuncReturnResult);
}

void TdmIntfCenter::WriteSysLog(const LoginBefore& before, In AFuncName, In pi_Region, In pi_LoginUserNo,
                                In AFuncReturnResult) {
  WriteCallBlock(before, AFuncName, Item("Pi_Xzqh=", pi_Region) + Item("; operID=", pi_LoginUserNo) + "; operpsw=*****",
                 "(none)", "(none)", AFuncReturnResult);
}

void TdmIntfCenter::WriteSysLog(In AFuncName, In AFuncCode, In AFuncReturnResult) {
  TLogFileHelper::WriteinLogFile(
      {Item("调用函数: ", AFuncName), Item("交易代码: ", AFuncCode), Item("返回值：", AFuncReturnResult)},
      FSysLogFileName);
}

void TdmIntfCenter::WriteSysLog(In AFuncName, In AFuncReturnResult) {
  TLogFileHelper::WriteinLogFile({Item("调用函数: ", AFuncName), Item("返回值：", AFuncReturnResult)}, FSysLogFileName);
}

}  // namespace tavu
