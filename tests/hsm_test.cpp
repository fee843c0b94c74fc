// hesmo.dll against the stand-in security module.
#include "support/hsm_host.h"

using namespace std::string_literals;

namespace {

// Marks the place of an output argument in a call. What the library wrote there is read back
// through output.Written().
constexpr HsmHost::Out kOut;
// Eight bytes as 16 hex digits. The lower case is deliberate: the requests below expect
// A1A2A3A4A5A6A7A8, so both cases of digit must be read.
const std::string kBlockA = "a1a2a3a4a5a6a7a8";
const std::string kBlockB = "B1B2B3B4B5B6B7B8";
const std::string kFactor = "F1F2F3F4F5F6F7F8";

// Has no output, so a bare "A" is a whole, successful reply to it. That makes it a good probe for
// stray bytes: a leftover 'A' would turn its result into 0.
const HsmHost::Command kVerify{"iVerifyMAC1", {1, "", "", "", "", ""}};

// The loop variable is unsigned so that bytes from 0x80 up still give an index of 0 to 15. For
// 0xA0, 160 / 16 is 10 and the remainder 0, which appends "A0".
std::string Hex(const std::string& bytes) {
  std::string digits;
  for (const unsigned char byte : bytes) digits += {"0123456789ABCDEF"[byte / 16], "0123456789ABCDEF"[byte % 16]};
  return digits;
}

// Counts bytes, not digits: Zeros(3) is "000000".
std::string Zeros(size_t bytes) { return Repeated("00", bytes); }

}  // namespace

// The cases share one connection and their order matters. The first fills the 40-byte and 30-byte
// fields of iGetKey, and the second leaves them mostly empty, so anything kept from the first
// would show up where zeros are expected.
TEST_CASE_FIXTURE(HsmHost, "each command sends its bytes and nothing of an earlier one") {
  // One reply serves every command, each taking the length it needs. iGetKey reads 00 02 as a
  // length and returns the two bytes 03 04, iGenMAC2 takes four bytes, iGenAuthCode eight and
  // iGenSessionKey all sixteen. The s suffix keeps the literal from ending at its zero byte.
  module.reply = {"A\x00\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\xF0"s};
  // Numbers are cut to the width of their field: 0x10102 goes out as 0102 and 0x105 as 05. An odd
  // number of digits gets a leading zero, while the length byte is half the digits rounded down:
  // "ABCDEF1" becomes 03 0ABCDEF1. With everything empty, iGenAuthCode still sends its full size:
  // 8 + 1 + 24 + 1 + 8 makes the 42 zero bytes.
  const struct {
    Command command;
    std::string request, output;
  } cases[] = {
      {{"iGetKey",
        {0x10102, 0x0304, 3, 3, Repeated("11", 49), Repeated("22", 48), Repeated("33", 40), Repeated("44", 30), kBlockA,
         kOut, 0x105, 6}},
       "A017 0102 05 0304 06 03 03" + Repeated("11", 48) + Repeated("22", 48) + "28" + Repeated("33", 40) + "1E" +
           Repeated("44", 30) + "A1A2A3A4A5A6A7A8",
       "0304"},
      {{"iGetKey", {1, 2, 1, 0, kFactor, kBlockB, "ABCDEF1", "12G4", "C", kOut, 0, 0}},
       "A017 0001 00 0002 00 01 00 F1F2F3F4F5F6F7F8" + Zeros(88) + "03 0ABCDEF1" + Zeros(36) + "02 12" + Zeros(29) +
           "0C" + Zeros(7),
       "0304"},
      {{"iPutKey", {1, 2, kBlockA + kBlockB + "C1C2C3C4"}},
       "A018 0001 0002 02 A1A2A3A4A5A6A7A8 B1B2B3B4B5B6B7B8 C1C2C3C4" + Zeros(19),
       ""},
      {{"iPutKey", {1, 2, kBlockA + "C1C2C3C4"}},
       "A018 0001 0002 01 A1A2A3A4A5A6A7A8" + Zeros(8) + "C1C2C3C4" + Zeros(3),
       ""},
      {{"iVerifyMAC1", {0x0102, kBlockA, kFactor + kFactor, kBlockB, Repeated("DD", 16), "E1E2E3E4"}},
       "A014 0102 02 F1F2F3F4F5F6F7F8 F1F2F3F4F5F6F7F8" + Zeros(8) + "A1A2A3A4A5A6A7A8 B1B2B3B4B5B6B7B8 E1E2E3E4 000F" +
           Repeated("DD", 15),
       ""},
      {{"iGenMAC2", {-1, kBlockA, "", kBlockB, Repeated("D1", 17) + "D2D3", kOut}},
       "A015 FFFF 00" + Zeros(24) + "A1A2A3A4A5A6A7A8 B1B2B3B4B5B6B7B8 0012" + Repeated("D1", 17) + "D2",
       "00020304"},
      {{"iGenAuthCode", {7, kBlockA, Repeated(kFactor, 3), "B1B", kOut}},
       "A019 0007 A1A2A3A4A5A6A7A8 03" + Repeated(kFactor, 3) + "01 0B1B" + Zeros(6),
       "0002030405060708"},
      {{"iGenAuthCode", {7, "", "", "", kOut}}, "A019 0007" + Zeros(42), "0002030405060708"},
      {kSessionKey, "A016", "0002030405060708090A0B0C0D0E0FF0"},
  };
  // The spaces in a request only separate its fields for the reader and are removed before the
  // comparison.
  for (const auto& [command, request, expected] : cases) {
    INFO(command.name);
    CHECK(Run(command) == 0);
    CHECK(Hex(module.Take().at(0)) == Replaced(request, " ", ""));
    CHECK(output.Written() == expected);
  }
}

// Several entries sit just past a limit: 81 digits for a field of 40 bytes, 61 for one of 30, four
// factors where three fit, and 17 digits for eight bytes. iPutKey also needs four bytes after its
// whole blocks, so two blocks alone are refused, as is a digit that is not hexadecimal.
TEST_CASE_FIXTURE(HsmHost, "an argument that its field cannot hold is refused before anything is sent") {
  const Command refused[] = {
      {"iGenSessionKey", {0}},
      {"iGetKey", {1, 2, 4, 0, "", "", "", "", "", kOut, 0, 0}},
      {"iGetKey", {1, 2, 1, -1, "", "", "", "", "", kOut, 0, 0}},
      {"iGetKey", {1, 2, 1, 0, "", "", Repeated("1", 81), "", "", kOut, 0, 0}},
      {"iGetKey", {1, 2, 1, 0, "", "", "", Repeated("1", 61), "", kOut, 0, 0}},
      {"iGetKey", {1, 2, 1, 0, "", "", "", "", 0, kOut, 0, 0}},
      {"iPutKey", {1, 2, kBlockA + kBlockB}},
      {"iPutKey", {1, 2, kBlockA + "C1C2C3CG"}},
      {"iPutKey", {1, 2, 0}},
      {"iVerifyMAC1", {1, kBlockA, kFactor + "1234", kBlockB, "", ""}},
      {"iVerifyMAC1", {1, kBlockA, "", kBlockB, "", 0}},
      {"iGenMAC2", {1, kBlockA, Repeated(kFactor, 4), kBlockB, "", kOut}},
      {"iGenMAC2", {1, kBlockA, 0, kBlockB, "", kOut}},
      {"iGenAuthCode", {1, kBlockA, "", kBlockB + "1", kOut}},
      {"iGenAuthCode", {1, kBlockA, "", "", 0}},
  };
  for (const Command& command : refused) CHECK_MESSAGE(Run(command) == -1, command.name);
  // Two counts of zero have a result of their own, distinct from the -1 of a bad argument.
  CHECK(Run({"iGetKey", {1, 2, 0, 0, "", "", "", "", "", kOut, 0, 0}}) == -361);
  CHECK(Run(kSessionKey) == 0);
  // Only the last command reached the module. A request sent by any of the refused calls would
  // stand before it in this list.
  CHECK(module.Take() == Texts{"\xA0\x16"});
}

// The pieces of a reply arrive separately, so the first case shows a key of 0x64, that is 100,
// bytes being put together from four of them. An error byte comes back negated and read as
// unsigned: 0x25 gives -37 and 0xFF gives -255. A zero error byte gives -1, because 0 would mean
// success.
TEST_CASE_FIXTURE(HsmHost, "a reply counts only when it is whole and no error") {
  const struct {
    Command command;
    Texts reply;
    int result;
    std::string output;
  } cases[] = {
      {kGetKey, {"A", "\x00"s, "\x64" + Repeated("\x11", 50), Repeated("\x11", 50)}, 0, Repeated("11", 100)},
      {kGetKey, {"A\x00\x65"s, Repeated("A", 101)}, -1},  // whose rest must not answer the next command
      {kSessionKey, {"E", "\x25"}, -37},
      {kSessionKey, {"E\xFF"}, -255},
      {kVerify, {"E\x00"s}, -1},
      {kVerify, {"A"}, 0},
      {kVerify, {""}, -360},
      {kSessionKey, {"A123456789012345", ""}, -360},
      {kGetKey, {"A\x00\x02\x11"s, ""}, -360},
  };
  for (const auto& [command, reply, result, expected] : cases) {
    module.reply = reply;
    CHECK(Run(command) == result);
    CHECK(output.Written() == expected);
    // After -360 the connection cannot be used again, so the next case needs a new one. The stored
    // number is cleared before reconnecting because the library has already closed that socket.
    if (result != -360) continue;
    CHECK(Run(command) == -359);  // the socket has been closed
    socket = -1;
    Reconnect();
  }
}

TEST_CASE_FIXTURE(HsmHost, "bytes left over from one command do not answer the next") {
  // If a surplus 'A' were taken as the reply to the second command, that command would return 0
  // instead of -37. The larger count checks that a long remainder is removed as well as a single
  // byte.
  for (const size_t count : {1, 50000}) {
    module.reply = {"A", std::string(count, 'A')};
    CHECK(Run({"iPutKey", {1, 2, kBlockA + "C1C2C3C4"}}) == 0);
    // Gives the surplus bytes time to arrive, so that they are already waiting when the next
    // command starts.
    Sleep(500);
    module.reply = {"E\x25"};
    CHECK(Run(kVerify) == -37);
  }
}

TEST_CASE_FIXTURE(HsmHost, "a flood does not hold a command for ever") {
  // Sends a megabyte at a time until the connection fails, so clearing old input before a command
  // could go on without end.
  const Listener flood([bytes = std::string(1 << 20, 'E')](const Connection& connection) {
    while (connection.Send(bytes)) continue;
  });
  const int flooded = Call("ConnectToHsm", {"127.0.0.1", flood.Port()});
  Sleep(200);
  const DWORD start = GetTickCount();
  const int result = Call("iGenSessionKey", {flooded, kOut});
  // Unsigned subtraction stays right even if the tick count wraps to zero between the two
  // readings.
  CHECK(GetTickCount() - start < 10000);
  CHECK((result == -359 || result == -'E'));  // the latter if the flood ebbs for a moment
  // A result of -359 means that the library has closed the socket, so only the other outcome
  // leaves it to be closed here.
  if (result != -359) Call("CloseConnect", {flooded});
}

TEST_CASE_FIXTURE(HsmHost, "after an oversized key that has not arrived whole, no command succeeds") {
  // The length 0x0080 announces 128 bytes, more than the 100 accepted above. Only 64 come at once,
  // and the pause keeps the others back until after the command has given up. They could then be
  // mistaken for a later reply, which is why the connection must not be used again.
  module.reply = {"A\x00\x80"s + Repeated("A", 64), Repeated("A", 64)};
  module.pause = 1600;
  CHECK(Run(kGetKey) == -1);
  DWORD flags = 0;
  CHECK(GetHandleInformation(reinterpret_cast<HANDLE>(socket), &flags));  // still the host's to close
  CHECK(Run(kVerify) == -359);
  socket = -1;
}

TEST_CASE_FIXTURE(HsmHost, "a connection needs a dotted address, and reads the port leniently") {
  const DeadPort down;
  CHECK(Call("ConnectToHsm", {"127.0.0.1", down.Port()}) == -358);
  CHECK(Call("ConnectToHsm", {"localhost", module.Port()}) == -358);
  CHECK(Call("ConnectToHsm", {0, module.Port()}) == -358);
  CHECK(Call("ConnectToHsm", {"127.0.0.1", 0}) == -358);
  // The first text has a blank, a plus sign and a trailing letter around the number. The second
  // relies on a port having 16 bits: 5000 + 65536 = 70536 would again mean port 5000.
  for (const std::string& port : {" +" + module.Port() + "x", std::to_string(std::stoi(module.Port()) + 65536)}) {
    CHECK(Call("CloseConnect", {socket}) == 0);
    socket = Call("ConnectToHsm", {"127.0.0.1", port});
    CHECK(Run(kSessionKey) == 0);
  }
}

TEST_CASE_FIXTURE(HsmHost,
                  "a reply that trickles in is given up after 30 seconds in all" * doctest::test_suite("slow")) {
  // A session key needs 1 + 16 = 17 bytes. With four seconds between them the last would come
  // after about 64 seconds, and no single wait is long, so only a limit on the total time can end
  // the command.
  module.reply = Texts(17, "A");
  module.pause = 4000;
  const DWORD start = GetTickCount();
  CHECK(Run(kSessionKey) == -360);
  // Accepts 29,000 to 38,999 ms: adding 1000 and dividing by 10000 gives 3 for just that range.
  CHECK((GetTickCount() - start + 1000) / 10000 == 3);
}
