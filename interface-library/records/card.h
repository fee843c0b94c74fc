// Records about a social-security card.
#pragma once

#include <string>
#include <string_view>

namespace tavu {

// What stands in a PIN's place in the request file and in messages.
inline constexpr char kPinMask[] = "******";

// A host that repeats a request hands the mask back. Tried as a PIN, it would use up one of the card's few tries.
inline bool IsPinGiven(std::string_view pin) { return !pin.empty() && pin != kPinMask; }

// The holder of a card that has been read.
struct TReadCardInfoOutParam {
  std::string UnitName;  // employer
  std::string CardID;    // card number
  std::string Sfzhm;     // citizen identity number
  std::string Name;
  std::string Sex;
  std::string Folk;  // ethnic group
  std::string BirthPlace;
  std::string BirthDate;
  std::string EmpComputerId;
};

struct TReadCardInfoOutParam2 : TReadCardInfoOutParam {
  std::string Acntbalance;  // balance of the personal account
};

// With the data of the card itself, which the residents' service has fields for and no read fills.
struct TReadCardInfoOutParam3 : TReadCardInfoOutParam {
  std::string CardReaderNo;
  std::string CardCertID;
  std::string CardDispCardDate;  // date of issue
  std::string CardVersion;
  std::string CardType;
  std::string CardExpireDate;
  std::string MedicareSiJoinRegionCode;  // region of enrolment
  std::string JoinAreaRegionCode;        // region of the pooled fund
};

// One report of a card's temporary loss. p1 is between the host and the library, p2 between the library and the
// card service; i is the way in and o the way out.
struct TSiCardLossReportParams {
  std::string p1i_ickh;          // card number
  std::string p1i_grbh;          // personal number
  std::string p1i_gmsfhm;        // holder's identity number
  std::string p1i_sbr;           // who reports the loss
  std::string p1i_sbrsfhm;       // that person's identity number
  std::string p1i_jbr;           // operator
  std::string p1i_yjjg;          // organisation that takes the report
  std::string p1i_bz;            // remark
  std::string p1o_fhz;           // "1" accepted, "-1" not
  std::string p1o_msg;           // why not
  std::string p2i_yybs;          // application id
  std::string p2i_sjbbs;         // packet id
  std::string p2i_ywlx;          // business type
  std::string p2i_dlyhdw;        // kind of organisation
  std::string p2i_sbkh;          // card number
  std::string p2i_zjhm;          // identity number
  std::string p2i_zt;            // the card's new state
  std::string p2i_gsfs;          // way of reporting
  std::string p2i_gssj;          // time of the report, by the application server's clock
  std::string p2i_dlwdbh;        // organisation's number
  std::string p2i_dlyhmc;        // organisation's name
  std::string p2o_cljg;          // result: "0" accepted
  std::string p2o_ccxx;          // reason
  std::string p2o_response_xml;  // the whole reply
};

}  // namespace tavu
