// Measures the DLLs that ship against their baselines, side by side in one run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "stand-ins/scheme.h"
#include "stand-ins/security_module.h"
#include "support/bare_post.h"
#include "support/charge_files.h"
#include "support/library_folder.h"

#include "hesmo.h"
#include "tavu.h"

#define FUNCTION(library, name) \
  reinterpret_cast<decltype(&name)>(reinterpret_cast<void*>(GetProcAddress(library, #name)))

namespace {

using Work = std::function<void()>;

// Report clears this at a value over its limit and nothing sets it again, so one miss decides
// main's exit code.
bool allWithinLimits = true;

void Require(bool succeeded) {
  if (succeeded) return;
  std::puts("A call under measurement has failed.");
  std::exit(EXIT_FAILURE);
}

double Seconds(const Work& work) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  work();
  QueryPerformanceCounter(&end);
  return static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart;
}

// Takes a copy, so sorting leaves the caller's list alone. The list must not be empty. For an even
// count it picks the upper middle value: index 500 of 1000, and index 1 of 3.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Leaves the line open: Compare ends it with the two times, ReportPeakHeap with an empty string. A
// value equal to the limit passes.
void Report(const char* what, double value, const char* unit, double limit) {
  allWithinLimits &= value <= limit;
  std::printf("%-52s %7.2f%-3s limit %-5g %s", what, value, unit, limit, value <= limit ? "ok" : "OVER");
}

// The two take turns, so that whatever else the machine does weighs on both. `scale` is how much more `work` does.
void Compare(const char* what, const Work& work, const Work& baseline, int rounds, double limit, double scale = 1) {
  std::vector<double> times;
  std::vector<double> baselineTimes;
  for (int round = 0; round < rounds; ++round) {
    baselineTimes.push_back(Seconds(baseline));
    times.push_back(Seconds(work));
  }
  // With a scale of 10, medians of 50 ms and 4 ms give 50 / 10 / 4 = 1.25, which a limit of 1.25
  // still lets through.
  Report(what, Median(times) / scale / Median(baselineTimes), "x", limit);
  std::printf("  (%.3f ms against %.3f ms)\n", 1000 * Median(times), 1000 * Median(baselineTimes));
}

// Sampled from another thread, and so in a run of its own.
void ReportPeakHeap(const char* what, const Work& work) {
  std::atomic<bool> done = false;
  size_t peak = 0;
  {
    const Thread sampler([&] {
      // A peak that comes and goes between two samples, 100 ms apart, is missed.
      for (; !done; Sleep(100)) peak = std::max(peak, HeapInUse());
    });
    work();
    done = true;
  }
  Report(what, peak / 1048576.0, " MB", 128);
  std::puts("");
}

void MeasureInterfaceLibrary() {
  SoapServer server(SchemeReply);
  const LibraryFolder folder(server.Port());
  const HMODULE library = LoadLibraryW(folder.Path("tavu.dll").c_str());
  char out[TAVU_TEXT_SIZE];
  Require(library && FUNCTION(library, database_connect)(kOperator, kPassword, "") == 0);

  const Work query = [&, call = FUNCTION(library, hqgrjbzl)] {
    Require(call("990100198001010011", "1", "990100", out, out, out, out, out, out, out, out, out, out, out, out, out,
                 out, out, out) == 1);
  };
  // One call through the library yields a real request, whose body the baseline then posts, so the
  // bare side carries a realistic load.
  query();
  const SoapRequest request = server.Take().back();
  server.On("hqgrjbzl", SchemeReply(request));
  Compare(
      "hqgrjbzl, against a bare WinInet POST", query, [&] { Require(!BarePost(server.Port(), request.body).empty()); },
      1000, 2);

  // The row count stands both in the file's name and in AKC190, because `upload` passes that same
  // number: 1000 goes with cfmx1000.xml.
  for (const int rows : {1000, 10000}) {
    const std::string visit = std::to_string(rows);
    folder.Write("cfcs\\cfmx" + visit + ".xml", Replaced(ChargeFile(rows), "<AKC190>5001", "<AKC190>" + visit));
  }
  const auto upload = [&](int rows) -> Work {
    // `rows` is captured by value because the parameter is gone by the time the work runs.
    return [&, rows] {
      Require(FUNCTION(library, xmlcfmxcs)(std::to_string(rows).c_str(), "990100", out, out, out) == 1);
      server.Take();
    };
  };
  const auto list = [&](int rows) -> Work {
    return [&, rows] {
      server.On("querySQL", ChargePages(rows));
      Require(FUNCTION(library, xmlycscfmxcx)("5001", "990100", out, out) == 0);
      server.Take();
    };
  };
  Compare("upload: a row of 10,000, against a row of 1,000", upload(10000), upload(1000), 3, 1.25, 10);
  Compare("query: a row of 10,000, against a row of 1,000", list(10000), list(1000), 3, 1.25, 10);
  ReportPeakHeap("upload of 10,000 rows: peak heap", upload(10000));
  ReportPeakHeap("query of 10,000 rows: peak heap", list(10000));
}

void MeasureHsmClient() {
  SecurityModule module;
  const HMODULE library = LoadLibraryW((DistFolder() + L"\\hesmo.dll").c_str());
  const int socket = FUNCTION(library, ConnectToHsm)("127.0.0.1", module.Port().c_str());
  const Work command = [&, call = FUNCTION(library, iGenMAC2)] {
    // iGenMAC2 writes eight digits and no terminating zero, so eight bytes are enough.
    char mac[8];
    Require(call(socket, 1, "0011223344556677", "0011223344556677", "0011223344556677",
                 "001122334455667788990011223344556677", mac) == 0);
  };
  command();
  // Replays the bytes of the command just sent, over the same socket. Each side has to take in its
  // reply before the other sends, as they share the connection.
  const Work bare = [socket, request = module.Take().back()] {
    char reply[4096];
    Require(send(socket, request.data(), request.size(), 0) > 0 && recv(socket, reply, sizeof reply, 0) > 0);
  };
  Compare("iGenMAC2, against a bare send and receive", command, bare, 10000, 1.2);
}

}  // namespace

// A value over its limit does not stop the run, so both libraries get measured. A failed call
// does, through Require.
int main() {
  MeasureInterfaceLibrary();
  MeasureHsmClient();
  return allWithinLimits ? EXIT_SUCCESS : EXIT_FAILURE;
}
