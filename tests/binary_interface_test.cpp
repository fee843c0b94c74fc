// What hosts bind to. Host::Call checks the stack, the output buffers and the FPU control word at every call.
#include <algorithm>

#include "hesmo.h"
#include "support/host.h"
#include "support/signatures.h"
#include "tavu.h"

namespace {

template <typename Structure>
const Structure* At(HMODULE module, DWORD offset) {
  return reinterpret_cast<const Structure*>(reinterpret_cast<const char*>(module) + offset);
}

const IMAGE_NT_HEADERS& Headers(HMODULE module) {
  return *At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
}

template <typename Structure>
const Structure* Directory(HMODULE module, int entry) {
  return At<Structure>(module, Headers(module).OptionalHeader.DataDirectory[entry].VirtualAddress);
}

Texts ImportedLibraries(HMODULE module) {
  Texts names;
  for (auto* import = Directory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT); import->Name;
       ++import) {
    CharLowerA(names.emplace_back(At<char>(module, import->Name)).data());
  }
  std::ranges::sort(names);
  return names;
}

DWORD ExportCount(HMODULE module) {
  return Directory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT)->NumberOfFunctions;
}

}  // namespace

TEST_CASE_FIXTURE(Host, "tavu.dll imports only Windows and the finger-vein library") {
  Load();
  CHECK(Headers(Library()).FileHeader.Machine == IMAGE_FILE_MACHINE_I386);
  CHECK(ImportedLibraries(Library()) ==
        Words("crypt32.dll gdi32.dll gdiplus.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll rpcrt4.dll "
              "user32.dll version.dll wininet.dll ws2_32.dll znifingerveinlib.dll"));
  CHECK(ExportCount(Library()) == 54);

  // Either would make Windows refuse the handler that guards the drivers. Wine looks at neither.
  const IMAGE_OPTIONAL_HEADER& header = Headers(Library()).OptionalHeader;
  CHECK((header.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NO_SEH) == 0);
  CHECK(header.DataDirectory[IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG].Size == 0);
}

TEST_CASE_FIXTURE(Host, "all 54 exports answer by name and by ordinal, to texts and to null pointers") {
  const Ticker closer([] {
    for (const char* caption : {"扫一扫收款", "二维码收款"}) {
      if (const HWND window = WindowCaptioned(caption)) PostMessageW(window, WM_CLOSE, 0, 0);
    }
  });
  for (const auto& [ordinal, name, parameters] : kSignatures) {
    INFO(std::string(name));
    LogIn();
    if (!Has(parameters, "$")) Call(name);

    LogIn();
    const FARPROC byOrdinal = GetProcAddress(Library(), MAKEINTRESOURCEA(ordinal));
    CHECK((byOrdinal == Export(name)));
    std::vector<std::uintptr_t> nulls(Words(parameters).size());
    VARIANT returned;
    if (name == "sqllookup") nulls.insert(nulls.begin(), Argument(&returned));
    RawCall(byOrdinal, nulls);
  }
  CHECK(boxes.Take().size() == 2);  // both from hqgrjbzl_gs
}

TEST_CASE("hesmo.dll imports only Windows, and its 8 exports answer null pointers") {
  const HMODULE library = LoadLibraryW((DistFolder() + L"\\hesmo.dll").c_str());
  REQUIRE(library);
  CHECK(ImportedLibraries(library) == Words("kernel32.dll msvcrt.dll ws2_32.dll"));
  CHECK(ExportCount(library) == 8);
  const struct {
    const char* name;
    size_t arguments;
    int result;
  } exports[] = {{"ConnectToHsm", 2, -358}, {"CloseConnect", 1, 0}, {"iGenSessionKey", 2, -1}, {"iGetKey", 13, -1},
                 {"iPutKey", 4, -1},        {"iVerifyMAC1", 7, -1}, {"iGenMAC2", 7, -1},       {"iGenAuthCode", 6, -1}};
  for (const auto& [name, arguments, result] : exports) {
    CHECK(RawCall(GetProcAddress(library, name), std::vector<std::uintptr_t>(arguments)) == result);
  }
  FreeLibrary(library);
}
