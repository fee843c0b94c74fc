#include "support/charge_files.h"

Fields Charge(int number) {
  const std::string n = std::to_string(number);
  return {{"CO", n},
          {"AKB020", "1001"},
          {"AKC190", "5001"},
          {"AKC220", "R" + n},
          {"AKC584", "9" + n},
          {"AKC222", "X0042"},
          {"AKC515", "Y42"},
          {"AKC221", "20260301"},
          {"AAE040", "20260302"},
          {"AKA063", "11"},
          {"AKC223", "阿莫西林胶囊"},
          {"AKA065", "1"},
          {"AKC225", "12.50"},
          {"AKC226", "2"},
          {"AKC227", "25.00"},
          {"AKC228", "2.50"},
          {"AKA070", "胶囊"},
          {"AKA071", "0.5"},
          {"AKA072", "tid"},
          {"AKA073", "口服"},
          {"AKA074", "0.25g"},
          {"AKA067", "盒"},
          {"AKC229", "7"},
          {"AAE013", "饭后"}};
}

Fields With(Fields charge, const std::string& name, const std::string& value) {
  for (auto& field : charge) {
    if (field.first == name) field.second = value;
  }
  return charge;
}

std::string ChargeFile(const std::vector<Fields>& charges) {
  std::string rows;
  for (const Fields& charge : charges) rows += "<ROW>" + Elements(charge) + "</ROW>";
  return kGbkDeclared + Elements({{"ROWDATA", rows}});
}

namespace {

std::string ChargesFromTo(int first, int last) {
  std::vector<Fields> charges;
  for (int number = first; number <= last; ++number) charges.push_back(Charge(number));
  return ChargeFile(charges);
}

}  // namespace

std::string ChargeFile(int count) { return ChargesFromTo(1, count); }

SoapServer::Handler ChargePages(int count) {
  return [count](const SoapRequest& request) {
    const std::string sql = request["sql"] + ";";
    if (sql.starts_with("select count")) return Result(ChargeFile({{{"REC_CNT", std::to_string(count)}}}));
    return Result(ChargesFromTo(std::stoi(Between(sql, "co >= ", " ")), std::stoi(Between(sql, "co <= ", ";"))));
  };
}
