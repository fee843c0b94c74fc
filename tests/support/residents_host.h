// A host that speaks to the library through the two exchange files.
#pragma once

#include "support/host.h"

inline constexpr char kRequestFile[] = "RequestParams.xml";
inline constexpr char kReplyFile[] = "ResponseParams.xml";

// The key of the question whether a business code needs a card check.
inline std::string Question(const std::string& code) { return "V2.013_RUIICHECK_" + code; }

struct ResidentsHost : LoggedInHost {
  int Send(const std::string& code, const std::string& request) {
    folder.Write(kRequestFile, request);
    return Send(code);
  }
  int Send(const std::string& code) { return Call("CallService_cxjb", {{"afunccode", code}}).result; }

  std::string ReplyFile() const { return folder.Read(kReplyFile); }

  // The start of the error reply with a message that goes on in words of Windows' or the parser's.
  static std::string ErrorReplyStart(const std::string& message) {
    return Replaced(ErrorReply(message), "</po_msg></row>", "");
  }
};
