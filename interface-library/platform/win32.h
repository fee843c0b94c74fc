// The Windows header, and owners for its plain handles.
#pragma once

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

// Windows defines this name as a macro, which would rename TSysRoutines::GetFileVersionInfo in some files only.
#undef GetFileVersionInfo

namespace tavu {

template <auto Release>
struct Releaser {
  template <typename Handle>
  void operator()(Handle handle) const {
    Release(handle);
  }
};

// Owns a handle that `Release` gives back.
template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using OwnedHandle = Owned<HANDLE, &CloseHandle>;
using OwnedModule = Owned<HMODULE, &FreeLibrary>;

// A failure that ends a step. Its text is GBK and fit to show to the operator.
using Failure = std::runtime_error;

// Windows' wording of an error code, followed by the code. `source` is the module that defines the code, if any.
std::string ErrorText(DWORD code, HMODULE source = nullptr);

// This library, as opposed to the host's executable.
HMODULE ThisModule();

// Loads a library from the system folder for the rest of the process's life. Throws when it is not there.
HMODULE PinSystemLibrary(const wchar_t* fileName);

// The function that a module exports under a name, or null.
template <typename Function>
Function FindFunction(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

std::wstring SystemFolder();

}  // namespace tavu
