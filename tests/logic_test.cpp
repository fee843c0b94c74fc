// Pure logic, and the few routines that no export reaches.
#include "card-reader/si_card.h"
#include "common/number.h"
#include "common/sys_routines.h"
#include "platform/text.h"
#include "records/login.h"
#include "support/host.h"

using tavu::Decimal;

// The largest 80-bit extended number, about 1.1897E4932, lies between the accepted 1.189E4932 and
// the refused 1.19E4932. Too small an exponent is no error, though too large a one is, unless the
// digits are zero.
TEST_CASE("the number grammar") {
  for (const char* number :
       {"12", " +12 ", "-0.5", "1E3", "1e", "5.", ".", "1E-99999999999", "0E99999", "1.189E4932"}) {
    CHECK_MESSAGE(Decimal::Parse(number).has_value(), std::string(number));
  }
  for (const char* other : {"", "-", "E3", "1 2", "1.2.3", "+-1", "$10", "INF", "1.19E4932", "1E99999999999"}) {
    CHECK_MESSAGE(!Decimal::Parse(other), std::string(other));
  }
  // The lowest 32-bit integer is accepted, and the first value above the highest gives no result
  // instead of wrapping round.
  CHECK(tavu::ParseInteger("-2147483648") == INT_MIN);
  CHECK_FALSE(tavu::ParseInteger("2147483648"));
}

TEST_CASE("differences are exact, and written with at most 15 digits") {
  // Each row holds a number, what is taken from it, and the text expected. 1E20 less 1 has twenty
  // digits, which round at fifteen back to 1E20.
  const Texts cases[] = {
      {"1000", "0.01", "999.99"}, {"0.3", "0.1", "0.2"},      {"5", "-7.5", "12.5"},
      {"1", "3", "-2"},           {"-1", "-3", "2"},          {"2.50", "2.5", "0"},
      {"1E3", "0", "1000"},       {"0", "-0.0001", "0.0001"}, {"1E20", "1", "1E20"},
      {"1.5E-9", "0", "1.5E-9"},  {"1", "1E-4000", "1"},      {"0.1234567890123456", "0", "0.123456789012346"}};
  for (const Texts& c : cases) CHECK((*Decimal::Parse(c[0]) - *Decimal::Parse(c[1])).ToText() == c[2]);
}

// In GBK a second byte may have the value of an ASCII letter. Here 0x61 must not be raised to
// 0x41, which would make another character, and the 0x46 before ROM must not pass for an F.
TEST_CASE("the second byte of a GBK character is not a letter") {
  CHECK(tavu::UpperCase("a\x81\x61z") == "A\x81\x61Z");
  CHECK_FALSE(tavu::SameText("\x81\x61", "\x81\x41"));
  CHECK_FALSE(tavu::Contains("\x81\x46ROM", "FROM"));
}

TEST_CASE("only a listed region is licensed") {
  const tavu::TLoginUserInfo login{.LicencedLoginRegions = "990100,990105"};
  CHECK(login.IsLicencedFor("990105"));
  // A region must equal a whole entry of the list: "9901" is only the beginning of two entries,
  // and an empty region matches nothing.
  for (const char* region : {"990101", "9901", ""}) CHECK_FALSE(login.IsLicencedFor(region));
  CHECK_FALSE(tavu::TLoginUserInfo().IsLicencedFor("990100"));
}

TEST_CASE("the initial PIN is recognised") {
  tavu::TSiCard_Base card;
  CHECK(card.ValidateDefPasswordLimited(""));
  CHECK_FALSE(card.ValidateDefPasswordLimited("907381"));
  // A refusal also leaves its code in the card object.
  CHECK(card.CardErrorCode == "-1");
}

TEST_CASE("a program's version leaves out the build number") {
  CHECK(tavu::TSysRoutines::GetFileVersionInfo(ProgramFolder() + L"\\tests.exe") == "2.013");
  CHECK(tavu::TSysRoutines::GetFileVersionInfo(ProgramFolder() + L"\\card_driver.dll") == "0.00");
}
