// Whatever fails or arrives garbled: no crash, no false success, no request sent twice, no file left half written,
// no secret in the log, and the next call works.
#include <random>

#include "support/charge_files.h"
#include "support/hsm_host.h"
#include "support/residents_host.h"

namespace {

struct Step {
  std::string name;
  Inputs inputs;
  int success;
};

// A whole stay, a payment, and a residents' request with a card check.
const Step kDay[] = {
    {"hisLogin", {{"operid", kOperator}, {"operpsw", kPassword}}, 1},
    {"ReadCardInfo", {}, 1},
    {"hqgrjbzl", {}, 1},
    {"zydj", {}, 1},
    {"xmlcfmxcs", {{"pi_jzjlh", "5001"}}, 1},
    {"fyyjs_new", {}, 0},
    {"fyjs_new", {}, 0},
    {"xmlycscfmxcx", {{"pi_jzjlh", "5001"}}, 0},
    {"qxjs", {}, 1},
    {"hkgl", {}, 1},
    {"CallService_cxjb", {{"afunccode", "MTBX006"}}, 1},
};

const std::string kClaim = Row({{"PI_ICK_READERPORT", "1"}, {"PI_ICK_CARDPWD", kCardPin}, {"PI_BKC142", "60"}});
constexpr char kChargeFile[] = "cfcs\\cfmx5001.xml";

struct Day : Host {
  Day() {
    folder.Append("server.ini", "ITEMCOUNT=2");
    folder.Write(kChargeFile, ChargeFile(3));
    reader.answers["iReadCardBas"].code = -2201;
    LogIn();
  }

  ~Day() {
    CHECK_FALSE(Has(Log(), kPassword));
    CHECK_FALSE(Has(Log(), kCardPin));
  }

  bool Succeeds(const Step& step) {
    if (step.name == "hkgl") {  // which needs a card read of its own
      const auto tamper = std::exchange(server.tamper, nullptr);
      Call("ReadCardInfo");
      server.Take();
      server.tamper = tamper;
    }
    folder.Write(kRequestFile, kClaim);
    const Answer answer = Call(step.name, step.inputs);
    const bool succeeded = answer.result == step.success;
    if (answer.outputs.contains("po_fhz")) CHECK((answer["po_fhz"] == "1") == succeeded);
    return succeeded;
  }

  void CheckFilesAreWhole() const {
    for (const char* name : {kRequestFile, kReplyFile, "CXJG\\CFMXCXJG5001.xml"}) {
      const std::string file = folder.Read(name);
      CHECK((!folder.Holds(name) || file.ends_with("</ROW>") || file.ends_with("</row>") ||
             file.ends_with("</ROWDATA>")));
    }
    WIN32_FIND_DATAW found;
    for (const char* drafts : {"*.tmp", "CXJG\\*.tmp"})
      CHECK(FindFirstFileW(folder.Path(drafts).c_str(), &found) == INVALID_HANDLE_VALUE);
  }
};

const struct {
  const char* name;
  void (*spoil)(Reply&);
} kFaults[] = {
    {"dropped connection", [](Reply& reply) { reply = DroppedConnection(); }},
    {"cut reply", [](Reply& reply) { reply.http.resize(reply.http.size() - 30); }},
    {"HTTP error", [](Reply& reply) { reply = Http(503, "<html>busy</html>"); }},
    {"fault", [](Reply& reply) { reply = Fault("坏了"); }},
    {"malformed XML", [](Reply& reply) { reply = Result("<ROW><PO_FHZ>1</PO_FHZ>"); }},
};

class Mutator {
 public:
  std::string operator()(std::string bytes) {
    static const Texts kSplices = {
        "<",   ">",      "&",        "|",         "\"",           "\x81", "\xFF",  std::string(1, '\0'),
        "<a>", "</ROW>", "&#xD800;", "<![CDATA[", "<!DOCTYPE a>", "-",    "1E999", std::string(1500, '9')};
    for (size_t edits = 1 + Below(3); edits > 0 && !bytes.empty(); --edits) {
      const size_t at = Below(bytes.size());
      switch (Below(5)) {
        case 0:
          bytes[at] = static_cast<char>(Below(256));
          break;
        case 1:
          bytes.erase(at, Below(20));
          break;
        case 2:
          bytes.insert(at, bytes.substr(Below(bytes.size()), Below(60)));
          break;
        case 3:
          bytes.insert(at, kSplices[Below(kSplices.size())]);
          break;
        default:
          bytes.resize(at);
      }
    }
    return bytes;
  }

  size_t Below(size_t limit) { return random_() % limit; }

 private:
  std::mt19937 random_{20260301};
};

}  // namespace

TEST_CASE_FIXTURE(Day, "every remote call of a day fails in turn, in every way") {
  for (const Step& step : kDay) {
    REQUIRE(Succeeds(step));
    const Texts calls = server.TakeKeys();
    for (size_t failing = 0; failing < calls.size(); ++failing) {
      for (const auto& fault : kFaults) {
        INFO(step.name, ": ", calls[failing], ": ", std::string(fault.name));
        server.tamper = [&, call = 0u](Reply& reply) mutable {
          if (call++ == failing) fault.spoil(reply);
        };
        // A login stands once the server has accepted it; what follows only adds to it.
        const bool isIncidental = step.name == "hisLogin" && failing > 0;
        CHECK(Succeeds(step) == isIncidental);
        const Texts sent = server.TakeKeys();
        const bool goesOn = isIncidental && calls[failing] == "querySQL";
        CHECK(sent == Texts(calls.begin(), goesOn ? calls.end() : calls.begin() + failing + 1));
        CheckFilesAreWhole();

        server.tamper = nullptr;
        CHECK(Succeeds(step));
        server.Take();
      }
    }
  }
}

TEST_CASE_FIXTURE(Day, "garbled replies do no harm") {
  Mutator mutate;
  for (const Step& step : kDay) {
    REQUIRE(Succeeds(step));
    const size_t calls = server.Take().size();
    for (int round = 0; round < 60; ++round) {
      INFO(step.name, " round ", round);
      server.tamper = [&, call = 0u, garbled = mutate.Below(calls)](Reply& reply) mutable {
        if (call++ != garbled) return;
        // The result itself, or else the envelope around it.
        const std::string result =
            Replaced(Replaced(Between(reply.http, "<return>", "</return>"), "&lt;", "<"), "&gt;", ">");
        reply = round % 3 ? Result(mutate(result), CP_UTF8)
                          : Http(200, mutate(reply.http.substr(reply.http.find("<?xml"))));
      };
      Succeeds(step);
      const Texts sent = server.TakeKeys();
      if (step.name != "xmlycscfmxcx") CHECK(sent.size() <= calls);  // whose pages follow the count that it is told
    }
    server.tamper = nullptr;
    boxes.Take();
    CHECK(Succeeds(step));
    server.Take();
  }
}

TEST_CASE_FIXTURE(Day, "garbled files and driver texts do no harm") {
  Mutator mutate;
  for (int round = 0; round < 150; ++round) {
    INFO("round ", round);
    folder.Write(kChargeFile, mutate(ChargeFile(3)));
    const bool uploaded = Call("xmlcfmxcs", {{"pi_jzjlh", "5001"}}).result == 1;
    CHECK(server.Take().empty() != uploaded);

    folder.Write(kRequestFile, mutate(kClaim));
    const bool sent = Call("CallService_cxjb", {{"afunccode", "MTBX006"}}).result == 1;
    CHECK(Has(folder.Read(kReplyFile), "<po_fhz>-1</po_fhz>") != sent);

    const CardReader sound = reader;
    CardReader::Answer& answer = reader.answers[Words("iReadCardBas_HSM_Step1 iReadCardBas_HSM_Step2 4001")[round % 3]];
    std::string& text = answer.data ? *answer.data : *answer.output;
    text = mutate(text);
    const bool read = Succeeds(kDay[1]);
    if (read && answer.data) CHECK(std::string(text.c_str()) == "<DATA>00</DATA>");
    reader = sound;
    server.Take();
  }
  folder.Write(kChargeFile, ChargeFile(3));
  for (const Step& step : kDay) CHECK(Succeeds(step));
}

TEST_CASE_FIXTURE(HsmHost, "garbled replies of the security module do no harm") {
  Mutator mutate;
  module.pause = 0;
  for (int round = 0; round < 300; ++round) {
    const std::string reply = mutate(std::string("A\x00\x10", 3) + Repeated("k", 16));
    module.reply = {reply, ""};
    const int result = Run(round % 2 ? kGetKey : kSessionKey);
    CHECK(output.Written().size() <= (result == 0 ? std::min<size_t>(200, 2 * reply.size()) : 0));
    if (result == -360) socket = -1;
    Reconnect();
  }
}
