/* A host program in plain C: an inpatient stay from login to logout, a payment, and a residents' request.
 *
 * It runs in the library's folder. Build it with GBK as the character set of its texts:
 *   i686-w64-mingw32-gcc -fexec-charset=GBK host.c -I dist -L dist -ltavu */
#include <stdio.h>
#include <stdlib.h>

#include "tavu.h"

#define REGION "990100"
/* A macro and not a variable, because ClaimAsResident joins it with the string literals beside it. */
#define PIN "246813" /* a real host asks the patient */

/* An output: a length byte, then the text. */
typedef char Text[TAVU_TEXT_SIZE];

static Text status, message;

/* An output as a C string. The last four stay valid. */
static const char* Str(const Text text) {
  /* Settle prints four texts in one printf, which uses up the copies. A fifth Str in the same call
     would overwrite the first. */
  static char copies[4][TAVU_TEXT_SIZE];
  static int next;
  char* copy = copies[next++ % 4];
  /* Where char is signed, a length over 127 would turn into a negative precision without the cast.
     printf ignores such a precision and would run on to the next zero byte. */
  sprintf(copy, "%.*s", (unsigned char)text[0], text + 1);
  return copy;
}

/* Each export has its own code for success. */
static void Step(const char* title, int result, int success) {
  /* The call itself has already run, as an argument, so the title appears after it. The failure
     text comes from cwdm because some calls, such as database_disconnect, have no message output. */
  printf("\n%s\n", title);
  if (result == success) return;
  cwdm(NULL, message);
  printf("  failed with %d: %s\n", result, Str(message));
  exit(EXIT_FAILURE);
}

static void WriteText(const char* path, const char* text) {
  FILE* file = fopen(path, "wb");
  /* fclose is checked too, as a failure to write buffered text may show only then. */
  if (!file || fputs(text, file) < 0 || fclose(file) != 0) exit(EXIT_FAILURE);
}

/* After `mostBytes` bytes it goes on to the next '<' and stops before it, or at the end of the
   file. That byte is never the second half of a GBK character, so the cut splits neither a
   character nor a tag. The dots tell that the file goes on. */
static void ShowFile(const char* path, int mostBytes) {
  FILE* file = fopen(path, "rb");
  int c;
  if (!file) exit(EXIT_FAILURE);
  printf("  %s: ", path);
  while ((c = fgetc(file)) != EOF && (mostBytes-- > 0 || c != '<')) putchar(c);
  puts(c == EOF ? "" : " ...");
  fclose(file);
}

static void LogIn(void) {
  Text hospital, operatorName;
  Step("Log in", hisLogin("op7", "s3cret", NULL, hospital, NULL, operatorName, NULL, NULL, NULL, NULL, status, message),
       1);
  printf("  %s at %s\n", Str(operatorName), Str(hospital));
}

/* A Text parameter is a pointer to the caller's array, so this fills main's `identity`. */
static void ReadPatientCard(Text identity) {
  Text card, name;
  Step("Read the card and verify its PIN",
       ReadCardInfo(1, PIN, NULL, card, identity, name, NULL, NULL, NULL, NULL, NULL, status, message), 1);
  printf("  card %s of %s, identity number %s\n", Str(card), Str(name), Str(identity));
}

static void Admit(const Text identity, Text stay) {
  Text employer, balance;
  Step("Query the person",
       hqgrjbzl(Str(identity), "1", REGION, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, employer, NULL,
                balance, NULL, NULL, status, message),
       1);
  printf("  works for %s, has %s in the account\n", Str(employer), Str(balance));

  Step("Admit",
       zydj(Str(identity), "1", REGION, "", "21", "20260301", "J18.9", "", "", "肺炎", "内科", "12", "Z2026-77", "王芳",
            stay, NULL, NULL, NULL, NULL, status, message),
       1);
  printf("  stay number %s\n", Str(stay));
}

static void UploadCharges(const Text stay) {
  static const char kRow[] =
      "<ROW><CO>%d</CO><AKB020>1001</AKB020><AKC190>%s</AKC190><AKC220>R1</AKC220><AKC584>%d</AKC584>"
      "<AKC222>X0042</AKC222><AKC515>Y42</AKC515><AKC221>20260301</AKC221><AKA063>11</AKA063>"
      "<AKC223>阿莫西林胶囊</AKC223><AKA065>1</AKA065><AKC225>12.50</AKC225><AKC226>2</AKC226><AKC227>25.00</AKC227></"
      "ROW>";
  char path[MAX_PATH + TAVU_TEXT_SIZE], xml[4096];
  Text upload;
  int length = sprintf(xml, "<?xml version=\"1.0\" encoding=\"GBK\"?><ROWDATA>");
  /* `length` is where the next row starts, over the zero that ended the last one. Two rows fit in
     `xml` with room to spare, but many more would need a larger buffer. */
  for (int row = 1; row <= 2; ++row) length += sprintf(xml + length, kRow, row, Str(stay), row);
  sprintf(xml + length, "</ROWDATA>");
  sprintf(path, "cfcs\\cfmx%s.xml", Str(stay));
  /* This fails when the folder exists already, which does no harm. If the folder could not be
     made, WriteText ends the program. */
  CreateDirectoryA("cfcs", NULL);
  WriteText(path, xml);

  Step("Upload two charges", xmlcfmxcs(Str(stay), REGION, upload, status, message), 1);
  printf("  upload number %s\n", Str(upload));
}

static void Settle(const Text stay) {
  Text total, fund, account, cash, bill;
  char path[MAX_PATH + TAVU_TEXT_SIZE];
  Step("Work out the settlement",
       fyyjs_new("", Str(stay), REGION, "", "", "20260308", total, fund, NULL, NULL, NULL, NULL, NULL, account, cash,
                 NULL, NULL, NULL, status, message),
       0);
  printf("  %s in all: %s from the fund, %s from the account, %s in cash\n", Str(total), Str(fund), Str(account),
         Str(cash));

  /* The bill number from this call is what qxjs needs below to cancel the settlement. */
  Step("Settle",
       fyjs_new("", Str(stay), REGION, "1", "王芳", "20260308", "1", "J18.9", "", "", "肺炎", total, NULL, NULL, NULL,
                NULL, NULL, NULL, NULL, NULL, NULL, bill, NULL, status, message),
       0);
  printf("  bill %s over %s\n", Str(bill), Str(total));

  /* The list is read from a file named after the stay, not from an output. */
  Step("List the uploaded charges", xmlycscfmxcx(Str(stay), REGION, status, message), 0);
  sprintf(path, "CXJG\\CFMXCXJG%s.xml", Str(stay));
  ShowFile(path, 120);

  Step("Cancel the settlement", qxjs(REGION, "", Str(stay), Str(bill), "1", "王芳", NULL, status, message), 1);
  printf("  %s\n", Str(message));
}

static void PayFromAccount(void) {
  Text serial, paid;
  Step("Pay from the card's account", hkgl(1, "", "30.5", "1", "王芳", serial, paid, NULL, status, message), 1);
  printf("  payment %s took %s\n", Str(serial), Str(paid));
}

/* The call has no output parameters: the request must be on disk beforehand, and the answer is
   read from a second file. */
static void ClaimAsResident(void) {
  WriteText("RequestParams.xml",
            "<?xml version=\"1.0\" encoding=\"GBK\"?><ROW><PI_ICK_READERPORT>1</PI_ICK_READERPORT>"
            "<PI_ICK_CARDPWD>" PIN "</PI_ICK_CARDPWD><PI_BKC142>60.00</PI_BKC142></ROW>");
  Step("Send a residents' request that needs a card check", CallService_cxjb("MTBX006"), 1);
  ShowFile("ResponseParams.xml", 1000);
}

/* Admit needs the identity from the card, and the charges and the settlement need the stay number
   from Admit. The first failure exits at once, without logging out. */
int main(void) {
  Text identity, stay;
  LogIn();
  ReadPatientCard(identity);
  Admit(identity, stay);
  UploadCharges(stay);
  Settle(stay);
  PayFromAccount();
  ClaimAsResident();
  Step("Log out", database_disconnect(), 1);
  return EXIT_SUCCESS;
}
