// A card reader with a card of the province in it. The stand-in driver DLL passes every call on to one of these.
#pragma once

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

inline constexpr char kCardPin[] = "246813";
inline constexpr char kCardText[] =
    "990100|990100198001010011|A12345678|ID0042|张三|f5|2.0|20200101|20300101|T77|ZD01|";

class CardReader {
 public:
  struct Answer {
    int code = 0;
    std::optional<std::string> output;  // written with its terminating zero
    std::optional<std::string> data;    // replaces Run's request
    void (*mishap)() = nullptr;         // happens first
  };

  virtual ~CardReader() = default;

  // By entry point, and for Run by command.
  std::map<std::string, Answer> answers = {
      {"iReadCardBas", {0, kCardText}},           {"iReadCardBas_HSM_Step1", {0, "990100|ID0042|RANDOM|ZD09|"}},
      {"iReadCardBas_HSM_Step2", {0, kCardText}}, {"4001", {.data = "<DATA>00</DATA>"}},
      {"4002", {.data = "<DATA>00</DATA>"}},
  };

  // "entry point(argument)" of each call.
  std::vector<std::string> calls;

  // Virtual, so that it runs in the module that made the reader.
  virtual int Handle(const char* entry, const char* argument, char* data, char* output) {
    calls.push_back(std::string(entry) + "(" + argument + ")");
    const Answer& answer = answers[entry];
    if (answer.mishap) answer.mishap();
    if (answer.output) std::memcpy(output, answer.output->c_str(), answer.output->size() + 1);
    if (answer.data && data) std::memcpy(data, answer.data->c_str(), answer.data->size() + 1);
    return answer.code;
  }
};
