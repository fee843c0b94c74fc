// The border between our code and that of drivers and other makers' libraries.
//
// Under this compiler `catch (...)` sees only our own exceptions. An access violation, or an exception of another
// compiler's runtime, would pass it, skip our destructors and end the host.
#pragma once

#include <optional>
#include <string_view>

#include "platform/win32.h"

namespace tavu {

// The code of the Windows exception that ended `call`, if one did. What the callee handles itself is not seen.
std::optional<DWORD> RunGuarded(void (*call)(void* context) noexcept, void* context) noexcept;

// `call` holds the foreign call and nothing more: it throws nothing of ours and makes nothing that has a destructor.
template <typename Call>
std::optional<DWORD> RunGuarded(Call call) noexcept {
  return RunGuarded([](void* context) noexcept { (*static_cast<Call*>(context))(); }, &call);
}

[[noreturn]] void ThrowForeignFault(std::string_view culprit, DWORD code);

// The result of such a `call`. When an exception ends it, throws a Failure that names the `culprit`.
template <typename Call>
auto CallForeign(std::string_view culprit, Call call) {
  decltype(call()) result{};
  if (const auto code = RunGuarded([&] { result = call(); })) ThrowForeignFault(culprit, *code);
  return result;
}

}  // namespace tavu
