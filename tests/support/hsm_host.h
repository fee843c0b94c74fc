// A caller of hesmo.dll, connected to the stand-in security module.
#pragma once

#include <doctest.h>

#include <variant>

#include "stand-ins/security_module.h"
#include "support/library_folder.h"
#include "support/raw_call.h"

struct HsmHost {
  struct Out {};  // stands for the output buffer
  using Value = std::variant<int, std::string, Out>;

  struct Command {
    std::string name;
    std::vector<Value> arguments;  // after the socket; the number 0 is also the null pointer
  };

  ~HsmHost() { FreeLibrary(library); }

  int Call(const std::string& name, const std::vector<Value>& values) {
    output = {};
    std::vector<std::uintptr_t> arguments;
    for (const Value& value : values) {
      if (const auto* number = std::get_if<int>(&value)) arguments.push_back(*number);
      if (const auto* text = std::get_if<std::string>(&value)) arguments.push_back(Argument(text->c_str()));
      if (std::holds_alternative<Out>(value)) arguments.push_back(Argument(output.Memory()));
    }
    return RawCall(GetProcAddress(library, name.c_str()), arguments);
  }

  int Run(Command command) {
    command.arguments.insert(command.arguments.begin(), socket);
    return Call(command.name, command.arguments);
  }

  void Reconnect() {
    if (socket >= 0) Call("CloseConnect", {socket});
    socket = Call("ConnectToHsm", {"127.0.0.1", module.Port()});
    REQUIRE(socket >= 0);
  }

  SecurityModule module;
  HMODULE library = LoadLibraryW((DistFolder() + L"\\hesmo.dll").c_str());
  Output output;
  int socket = -1;

  HsmHost() { Reconnect(); }
};

inline const HsmHost::Command kSessionKey{"iGenSessionKey", {HsmHost::Out()}};
inline const HsmHost::Command kGetKey{"iGetKey", {1, 2, 1, 0, "", "", "", "", "", HsmHost::Out(), 0, 0}};
