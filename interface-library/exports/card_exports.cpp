// Reading a card, its PIN, and reporting its loss.
#include "tavu.h"

#include "exports/business_export.h"
#include "platform/text.h"
#include "workflows/card_pin.h"
#include "workflows/card_reading.h"

using namespace tavu;

namespace {

// Unlike all others, these two exports give their message as bare bytes, with no length and no terminating zero.
template <typename Operation>
int RunPinExport(char* po_msg, Operation operation) noexcept {
  return AtBoundary(-1, [&] {
    PinOutcome outcome;
    try {
      outcome = operation();
    } catch (const std::exception& failure) {
      dmIntfCenter->SetErrorMessage(failure.what());
      outcome = {-1, "-1", failure.what()};
    }
    if (po_msg) outcome.message.copy(po_msg, HostBuffer::kCapacity);
    return outcome.result;
  });
}

}  // namespace

int __stdcall ReadCardInfo(int /*pi_ReaderPort*/, const char* pi_CardPasswd, char* po_dwmc, char* po_Cardid,
                           char* po_Sfzhm, char* po_Name, char* po_Sex, char* po_Folk, char* po_BirthPlace,
                           char* po_BirthDate, char* po_Acntbalance, char* po_fhz, char* po_msg) {
  return RunExport({po_fhz, po_msg}, [&](StatusPair& status) {
    CardHolderOutputs outputs{po_dwmc, po_Cardid,     po_Sfzhm,     po_Name,       po_Sex,
                              po_Folk, po_BirthPlace, po_BirthDate, po_Acntbalance};
    return ReadCardHolder(CardRead::kOrdinary, Text(pi_CardPasswd), outputs, status);
  });
}

int __stdcall ReadCardInfo_sfrd(int /*pi_ReaderPort*/, const char* pi_CardPasswd, char* po_dwmc, char* po_Cardid,
                                char* po_Sfzhm, char* po_Name, char* po_Sex, char* po_Folk, char* po_BirthPlace,
                                char* po_BirthDate, char* po_Acntbalance, char* po_fhz, char* po_msg) {
  return RunExport({po_fhz, po_msg}, [&](StatusPair& status) {
    CardHolderOutputs outputs{po_dwmc, po_Cardid,     po_Sfzhm,     po_Name,       po_Sex,
                              po_Folk, po_BirthPlace, po_BirthDate, po_Acntbalance};
    return ReadCardHolder(CardRead::kIdentityCheck, Text(pi_CardPasswd), outputs, status);
  });
}

int __stdcall iPInputPIN(int /*iReaderHandle*/, const char* szPasswd, char* po_msg) {
  return RunPinExport(po_msg, [&] { return inputPIN(Text(szPasswd)); });
}

int __stdcall iPChangePIN(const char* v_Oldpassword, const char* v_Newpassword, char* po_msg) {
  return RunPinExport(po_msg, [&] { return ChangePin(Text(v_Oldpassword), Text(v_Newpassword)); });
}

int __stdcall ReportLossCard(const char* Pi_Ickh, const char* Pi_Grbh, const char* Pi_Gmsfhm, const char* Pi_Sbr,
                             const char* Pi_Sbrsfhm, const char* Pi_Jbr, const char* Pi_Yjjg, const char* Pi_Bz,
                             char* po_fhz, char* po_msg) {
  const BusinessExport call{.name = "ReportLossCard",
                            .region = "",
                            .regionUse = RegionUse::kLogged,
                            .codes = {.failure = -1, .success = 1},
                            .successText = SuccessText::kEmpty};
  return call.Run({po_fhz, po_msg}, [&] {
    return dmIntfCenter->ReportLossCard({.p1i_ickh = Trim(Text(Pi_Ickh)),
                                         .p1i_grbh = Trim(Text(Pi_Grbh)),
                                         .p1i_gmsfhm = Trim(Text(Pi_Gmsfhm)),
                                         .p1i_sbr = Trim(Text(Pi_Sbr)),
                                         .p1i_sbrsfhm = Trim(Text(Pi_Sbrsfhm)),
                                         .p1i_jbr = Trim(Text(Pi_Jbr)),
                                         .p1i_yjjg = Trim(Text(Pi_Yjjg)),
                                         .p1i_bz = Trim(Text(Pi_Bz))});
  });
}

int __stdcall Ick_Lsgs(const char* Pi_Ickh, const char* Pi_Grbh, const char* Pi_Gmsfhm, const char* Pi_Sbr,
                       const char* Pi_Sbrsfhm, const char* /*Pi_Jbr*/, const char* Pi_Yjjg, const char* Pi_Bz,
                       char* po_fhz, char* po_msg) {
  return PassThroughExport("Ick_Lsgs").Run({po_fhz, po_msg}, [&] {
    return dmIntfCenter->FntBiz_Ick_Lsgs(Text(Pi_Ickh), Text(Pi_Grbh), Text(Pi_Gmsfhm), Text(Pi_Sbr), Text(Pi_Sbrsfhm),
                                         Login().userbh, Text(Pi_Yjjg), Text(Pi_Bz));
  });
}
