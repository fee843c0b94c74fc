#include "support/host.h"

#include <oleauto.h>

#include <algorithm>
#include <list>

#include "support/signatures.h"

namespace {

std::string DefaultInput(const std::string& name) {
  if (name == "pi_xzqh" || name == "pi_bae001") return "990100";
  if (name.ends_with("passwd")) return kCardPin;
  return name;
}

// Also checks that no terminating zero follows. What may follow is the rest of a longer text written before.
std::string LengthPrefixedText(Output& output) {
  const std::string written = output.Written();
  if (written.empty()) return kUntouched;
  const size_t length = static_cast<unsigned char>(written[0]);
  CHECK(output.Memory()[1 + length] != '\0');
  return {output.Memory() + 1, length};
}

}  // namespace

Host::~Host() {
  Unload();
  CHECK(boxes.Take() == Texts());
  CHECK(server.Rejections() == Texts());
}

void Host::Load() {
  WithHostFpu([&] { library_ = LoadLibraryW(folder.Path("tavu.dll").c_str()); });
  REQUIRE(library_);
  if (const HMODULE driver = GetModuleHandleW(folder.Path("RUSICRW.dll").c_str())) {
    if (const FARPROC connect = GetProcAddress(driver, "ConnectStandIn")) RawCall(connect, {Argument(&reader)});
  }
}

void Host::Unload() {
  if (library_) WithHostFpu([&] { FreeLibrary(std::exchange(library_, nullptr)); });
}

void Host::LogIn() {
  REQUIRE(Call("hisLogin", {{"operid", kOperator}, {"operpsw", kPassword}}).result == 1);
  server.Take();
  folder.Remove("SysLog.txt");
}

FARPROC Host::Export(std::string_view name) {
  if (!library_) Load();
  return GetProcAddress(library_, std::string(name).c_str());
}

Answer Host::Call(std::string_view name, const Inputs& inputs) {
  const auto signature = std::ranges::find(kSignatures, name, &Signature::name);
  REQUIRE(signature != std::end(kSignatures));
  std::list<std::string> texts;
  std::map<std::string, Output> outputs;
  std::vector<std::uintptr_t> arguments;
  size_t inputsUsed = 0;
  for (const std::string& word : Words(signature->parameters)) {
    const std::string parameter = word.substr(word.find_first_not_of(">#"));
    const auto given = inputs.find(parameter);
    const bool isGiven = given != inputs.end();
    inputsUsed += isGiven;
    if (isGiven && !given->second) {
      arguments.push_back(0);
    } else if (word[0] == '#') {
      arguments.push_back(1);
    } else if (word[0] == '>') {
      char* memory = outputs[parameter].Memory();
      if (isGiven) (static_cast<char>(given->second->size()) + *given->second).copy(memory, 256);
      arguments.push_back(Argument(memory));
    } else {
      arguments.push_back(Argument(texts.emplace_back(isGiven ? *given->second : DefaultInput(parameter)).c_str()));
    }
  }
  REQUIRE_MESSAGE(inputsUsed == inputs.size(), "the test names a parameter that the export does not have");

  Answer answer{RawCall(Export(name), arguments)};
  const bool hasBareMessage = name.ends_with("PIN");
  for (auto& [parameter, output] : outputs) {
    CHECK(output.Written().size() <= 256);
    answer.outputs[parameter] = hasBareMessage ? output.Written() : LengthPrefixedText(output);
  }
  return answer;
}

std::string Host::Lookup(const std::string& sql) {
  const BSTR text = SysAllocString(Wide(sql).c_str());
  VARIANT value{};
  RawCall(Export("sqllookup"), {Argument(&value), Argument(text)});  // a structure is returned through a first argument
  SysFreeString(text);
  std::string shown = "unexpected type";
  if (value.vt == VT_I4) shown = "integer:" + std::to_string(value.lVal);
  if (value.vt == VT_R8) shown = "double:" + std::to_string(value.dblVal);
  if (value.vt == VT_BSTR) shown = "text:" + Bytes({value.bstrVal, SysStringLen(value.bstrVal)});
  VariantClear(&value);
  return shown;
}

Texts Host::LastLogBlock() const {
  constexpr std::string_view kItemMark = "\r\n  |__";
  const std::string log = Log();
  Texts items;
  for (size_t at = log.find(kItemMark, log.rfind("\r\n\r\n>> ")); at != std::string::npos;
       at = log.find(kItemMark, at + 1)) {
    items.push_back(Between(log.substr(at), kItemMark, "\r\n"));
  }
  return items;
}

std::string ErrorReply(const std::string& message) {
  return kGbkDeclared + Elements({{"row", Elements({{"po_fhz", "-1"}, {"po_msg", Replaced(message, "\r", "&#13;")}})}});
}
