// The way to the residents' module, which an incomplete configuration leaves uncreated.
#include "center/intf_center.h"

namespace tavu {

bool TdmIntfCenter::CheckResidentsModule() {
  if (!CheckStarted()) return false;
  return FIntfCenter_cxjb || Fail("城乡居民医保接口未能启动，请检查配置文件server.ini中的服务器地址和端口号！");
}

bool TdmIntfCenter::CallService_cbjb_PreDo(In aFuncCode, bool& ab_ReadCardVelifyFlag) {
  return CheckResidentsModule() &&
         FIntfCenter_cxjb->CallService_PreBiz(aFuncCode, GetVersionInfo(), ab_ReadCardVelifyFlag);
}

bool TdmIntfCenter::GetRequestXmlInParms(In aFuncCode, TKeyValueArray& aaryRequestInParms) {
  return CheckResidentsModule() && FIntfCenter_cxjb->GetRequestXmlInParms(aFuncCode, aaryRequestInParms);
}

bool TdmIntfCenter::AddRequestXmlParms(In aFuncCode, const TReadCardInfoOutParam3& aCardInfo) {
  return CheckResidentsModule() && FIntfCenter_cxjb->AddRequestXmlParms(aFuncCode, aCardInfo);
}

bool TdmIntfCenter::CallService_cbjb(In aFuncCode) {
  return CheckResidentsModule() && FIntfCenter_cxjb->CallService(aFuncCode);
}

bool TdmIntfCenter::ReadCardInfo_cbjb(const TReadCardInfoOutParam& aCardInfo) {
  return CheckResidentsModule() && FIntfCenter_cxjb->ReadCardInfo(aCardInfo);
}

bool TdmIntfCenter::BiuldErrResponseParamsXmlFile() {
  return CheckResidentsModule() && FIntfCenter_cxjb->BiuldErrResponseParamsXmlFile();
}

}  // namespace tavu
