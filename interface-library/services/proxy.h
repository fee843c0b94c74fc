// How every remote call gets its proxy.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/sys_routines.h"
#include "platform/soap.h"
#include "records/center_interfaces.h"

namespace tavu {

// A new proxy for one call. When there is none to be had, `complaint` is shown and becomes the last error.
inline std::optional<SoapProxy> MakeProxy(const SoapService& service, const std::string& host, const std::string& port,
                                          ICenterMessage& center, std::string_view complaint) {
  try {
    return SoapProxy(service, host, port);
  } catch (const std::exception&) {
    TSysRoutines::ErrorMessage(complaint);
    center.SetErrorMessage(complaint);
    return std::nullopt;
  }
}

}  // namespace tavu
