// The stand-in for RUSICRW.dll. With BASIC_READ_ONLY it lacks five of the six entry points.
#include "stand-ins/card_reader.h"

#define ENTRY extern "C" __declspec(dllexport) int __stdcall

namespace {

CardReader ownReader;
CardReader* reader = &ownReader;

int Handle(const char* entry, const std::string& argument, char* output, char* data = nullptr) {
  asm volatile("fninit");  // drivers built with some compilers leave their own FPU settings behind
  return reader->Handle(entry, argument.c_str(), data, output);
}

}  // namespace

ENTRY ConnectStandIn(CardReader* scripted) {
  reader = scripted;
  return 0;
}

ENTRY iReadCardBas(int type, char* output) { return Handle(__func__, std::to_string(type), output); }

#ifndef BASIC_READ_ONLY
ENTRY iReadCardBas_HSM_Step1(int type, char* output) { return Handle(__func__, std::to_string(type), output); }
ENTRY iReadCardBas_HSM_Step2(char* key, char* output) { return Handle(__func__, key, output); }
ENTRY iVerifyPIN(int type, char* output) { return Handle(__func__, std::to_string(type), output); }
ENTRY iChangePIN(int type, char* output) { return Handle(__func__, std::to_string(type), output); }
ENTRY Run(char* command, char* data, char* output) { return Handle(command, data, output, data); }
#endif
