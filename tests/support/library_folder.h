// A fresh folder with the DLL that ships, as a hospital would deploy it.
#pragma once

#include "support/basics.h"

// build\dist, and the folder under which the scripts let programs make their own.
std::wstring DistFolder();
std::wstring RunFolder();

class LibraryFolder {
 public:
  // With tavu.dll, the stand-in card-reader driver and a server.ini that sends all three services to a local port.
  // The path has a blank, and a Chinese character whose second GBK byte is a backslash.
  explicit LibraryFolder(const std::string& port, const std::wstring& suffix = L"");

  std::wstring Path(std::string_view name) const { return folder_ + L"\\" + Wide(name); }
  std::string PathText(std::string_view name) const { return Bytes(Path(name)); }

  void Write(std::string_view name, std::string_view bytes) const { WriteBytes(Path(name), bytes); }
  void Append(std::string_view name, std::string_view bytes) const { Write(name, Read(name).append(bytes)); }
  void Remove(std::string_view name) const { DeleteFileW(Path(name).c_str()); }
  bool Holds(std::string_view name) const { return ReadFileIfAny(Path(name)).has_value(); }

  // Empty for a missing file.
  std::string Read(std::string_view name) const { return ReadFileIfAny(Path(name)).value_or(""); }

  // Copies in a file that was built beside the running program.
  void Install(const std::wstring& builtFile, std::string_view name) const;

  // For the rest of the process's life, so that what the driver's own loading does is not put down to the library.
  void KeepDriverLoaded() const { LoadLibraryW(Path("RUSICRW.dll").c_str()); }

 private:
  std::wstring folder_;
};
