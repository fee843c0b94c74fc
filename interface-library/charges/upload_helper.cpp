#include "charges/upload_helper.h"

#include <algorithm>

#include "common/number.h"
#include "platform/text.h"
#include "platform/win32.h"
#include "platform/xml_file.h"

namespace tavu {
namespace {

using Field = std::string TCharge::*;

constexpr struct {
  Field field;
  const char* label;
} kRequiredFields[] = {
    {&TCharge::ServiceOrgCode, "定点医疗服务机构号"},
    {&TCharge::InHospRegID, "社保住院号(就诊记录号)"},
    {&TCharge::RecipeNo, "处方号"},
    {&TCharge::ChargeSeqNo, "费用顺序号"},
    {&TCharge::ChargeCode, "收费项目编码"},
    {&TCharge::ChargeCode_Hosp, "收费项目医院内码"},
    {&TCharge::RecipeDate, "处方日期"},
    {&TCharge::ChargeType, "收费类别"},
    {&TCharge::ChargeName, "收费项目名称"},
    {&TCharge::ChargeLevel, "收费项目等级"},
    {&TCharge::ChargePrice, "收费项目单价"},
    {&TCharge::ChargeQuantity, "收费项目数量"},
    {&TCharge::ChargeMoney, "收费项目金额"},
};

bool IsNumber(std::string_view value) { return Decimal::Parse(value).has_value(); }
bool HasNoMinus(std::string_view value) { return !Contains(value, "-"); }
bool HasNoPoint(std::string_view value) { return !Contains(value, "."); }

// In the order in which they run. An empty value is not checked.
constexpr struct {
  Field field;
  bool (*passes)(std::string_view);
  const char* reason;
} kValueChecks[] = {
    {&TCharge::ChargeSeqNo, IsNumber, "费用顺序号不是有效的数字"},
    {&TCharge::ChargeSeqNo, HasNoMinus, "费用顺序号不能为负数"},
    {&TCharge::ChargeSeqNo, HasNoPoint, "费用顺序号不能为小数"},
    {&TCharge::ChargePrice, IsNumber, "收费项目单价不是有效的数值"},
    {&TCharge::ChargePrice, HasNoMinus, "收费项目单价不能小于0（提示：费用项目数量才允许为负，以便做冲减使用）"},
    {&TCharge::ChargeQuantity, IsNumber, "收费项目数量不是有效的数值"},
    {&TCharge::ChargeMoney, IsNumber, "收费项目金额不是有效的数值"},
    {&TCharge::SelfPayMoney, IsNumber, "收费项目自付金额不是有效的数值"},
    {&TCharge::PerDosage, IsNumber, "费用项目每次用量不是有效的数值"},
    {&TCharge::PerDosage, HasNoMinus, "费用项目每次用量不能小于0"},
    {&TCharge::PerformDays, IsNumber, "费用项目执行天数不是有效的数值"},
    {&TCharge::PerformDays, HasNoMinus, "费用项目执行天数不能小于0"},
};

std::string ElementOf(Field field) {
  return std::string(std::ranges::find(kChargeElements, field, &FieldElement<TCharge>::field)->element);
}

}  // namespace

TInpatientChargeUploadHelper::TInpatientChargeUploadHelper(ICenterMessage& AOwner, std::string AServiceOrgCode_Old,
                                                           std::string AServiceOrgCode_New)
    : FServiceOrgCode_Old(std::move(AServiceOrgCode_Old)),
      FServiceOrgCode_New(std::move(AServiceOrgCode_New)),
      FCenterMessage(AOwner) {}

bool TInpatientChargeUploadHelper::LoadChargeList(std::string_view aInHospRegID, const std::wstring& aChargeXMLFile) {
  FInHospRegID = aInHospRegID;
  FUploadChargeFile = Narrow(aChargeXMLFile);
  const std::vector<XmlElement> rows = LoadXml(aChargeXMLFile).root.children;
  if (rows.empty()) return FCenterMessage.Fail("在待上传文件中，无待上传数据，操作被中止！");
  // Skipping it could drop a charge unseen.
  if (rows.front().name != L"ROW") {
    return FCenterMessage.Fail("待上传文件中的费用明细必须从ROW元素开始，但发现了" + rows.front().Name() +
                               "元素，操作被中止！");
  }
  FChargeArray.reserve(rows.size());
  return std::ranges::all_of(rows,
                             [&](auto& row) { return ValidateCharge(FChargeArray.emplace_back(ReadCharge(row))); });
}

TCharge TInpatientChargeUploadHelper::ReadCharge(const XmlElement& row) const {
  if (row.children.empty()) throw Failure("待上传文件中有不含任何费用项的" + row.Name() + "元素");
  // One misplaced closing tag does this, and the inner charge would be ignored like an unknown field.
  if (row.FindDescendant("ROW")) throw Failure("待上传文件中有嵌套在另一条费用明细之内的ROW元素，操作被中止！");
  TCharge charge;
  for (const XmlElement& item : row.children) SetChargeItem(charge, item);
  return charge;
}

void TInpatientChargeUploadHelper::SetChargeItem(TCharge& aCharge, const XmlElement& aItem) const {
  std::string name = aItem.Name();
  if (SameText(name, "C0")) name = "CO";  // some hosts write a zero for the letter
  const auto known = std::ranges::find_if(kChargeElements, [&](auto& e) { return SameText(e.element, name); });
  if (known == std::end(kChargeElements)) return;
  std::string& value = aCharge.*known->field = aItem.Value();
  if (known->field == &TCharge::ServiceOrgCode && value == FServiceOrgCode_Old) value = FServiceOrgCode_New;
}

bool TInpatientChargeUploadHelper::ValidateCharge(const TCharge& aCharge) {
  const auto refuse = [&](const std::string& item, const std::string& complaint) {
    return FCenterMessage.Fail(FUploadChargeFile + "\r\r上传费用明细文件中的费用项【" + item + "】" + complaint +
                               "校验不通过，请检查！\r费用项目序号：" + aCharge.RowNo);
  };
  for (const auto& [field, label] : kRequiredFields) {
    if ((aCharge.*field).empty()) return refuse(ElementOf(field) + "." + label, "不允许为空，");
  }
  if (aCharge.InHospRegID != FInHospRegID) {
    return FCenterMessage.Fail("就诊记录号：" + FInHospRegID + "\r待上传文件：" + FUploadChargeFile +
                               "\r\r检查发现待上传文件中，第 " + aCharge.RowNo + " 行记录的就诊记录号不一致，请检查！");
  }
  for (const auto& [field, passes, reason] : kValueChecks) {
    const std::string& value = aCharge.*field;
    if (!value.empty() && !passes(value)) return refuse(ElementOf(field), std::string("填值无效：") + reason + "！");
  }
  return true;
}

}  // namespace tavu
