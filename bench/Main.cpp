// Runs the benchmarks and holds their figures against the limits. A missed limit is printed, but
// only work that did not happen makes the run fail.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "Zel/core/String.h"

namespace {

/// Keeps each benchmark's time and counters: their medians, if it was repeated.
class Figures : public benchmark::ConsoleReporter {
 public:
  Figures() : ConsoleReporter(OO_None) {}

  // Without repetitions the single run is kept and printed. With them, the single runs are
  // dropped, the median is kept, and the coefficient of variation is only printed.
  void ReportRuns(std::vector<Run> const& runs) override {
    // A copy, because the counters may be cleared below.
    for (Run run : runs) {
      if (run.repetitions == 1 || run.aggregate_name == "median") {
        keep(run);
        ConsoleReporter::ReportRuns({run});
      } else if (run.aggregate_name == "cv") {  // how steady the time was
        run.counters.clear();
        ConsoleReporter::ReportRuns({run});
      }
    }
  }

  /// Not a number if the benchmark was filtered out.
  double operator()(std::string const& benchmark, std::string const& counter = "time") const {
    auto const found = figures_.find({benchmark, counter});
    return found == figures_.end() ? NAN : found->second;
  }

 private:
  void keep(Run const& run) {
    // Built from the function and its arguments only, as in "firstSync/10000". The library's full
    // name would also carry suffixes for the fixed iterations and manual time, and printRows would
    // not find it.
    std::string name = run.run_name.function_name;
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    // This is in the benchmark's own time unit, so two times may be divided only if their units
    // agree. Benchmarks that report milliseconds are compared by "ns_each" instead.
    figures_[{name, "time"}] = run.GetAdjustedRealTime();
    for (auto const& [counter, value] : run.counters) figures_[{name, counter}] = value;
  }

  std::map<std::pair<std::string, std::string>, double> figures_;
};

struct Limited {
  char const* unit;
  int decimals;
  double figure;
  double limit;
};

// A work time of 30 against a baseline of 10 gives "3.00x". If either is not a number, so is the
// quotient, and printRow leaves the row out.
Limited times(double work, double baseline, double limit) {
  return {"x", 2, work / baseline, limit};
}
Limited bytes(char const* unit, double figure, double limit) { return {unit, 0, figure, limit}; }

void printRow(char const* name, std::initializer_list<Limited> parts) {
  Zel::String8 figures;
  Zel::String8 limits;
  bool isMet = true;
  for (Limited const& part : parts) {
    // One absent figure drops the whole row. Without this test a filtered benchmark would show as
    // a miss, since a comparison with NaN is false.
    if (std::isnan(part.figure)) return;
    char const* const comma = figures.empty() ? "" : ", ";
    figures = figures + Zel::format("%s%.*f%s", comma, part.decimals, part.figure, part.unit);
    limits = limits + Zel::format("%s%g%s", comma, part.limit, part.unit);
    // The limit itself still passes, which lets a limit of 0 be met by exactly 0.
    isMet = isMet && part.figure <= part.limit;
  }
  std::printf("%-16s %-28s limit %-28s %s\n", name, figures.charPtr(), limits.charPtr(),
              isMet ? "ok" : "MISS");
}

void printRows(Figures const& of) {
  std::puts("");
  // The allocations are the total of the run, not a share per iteration, so a single one misses
  // the limit.
  printRow("notify", {times(of("notify"), of("virtualCall"), 6),
                      {" allocations", 0, of("notify", "allocations"), 0}});
  printRow("lookup", {times(of("lookup"), of("unorderedMap"), 1.5)});
  printRow("generic-read", {times(of("genericRead"), of("makeShared"), 3)});
  printRow("mirror", {times(of("mirror", "ns_each"), of("bareSocket", "ns_each"), 15)});
  // The time per binding may at most triple while their number grows a hundredfold.
  printRow("sync-growth",
           {times(of("firstSync/1000000", "ns_each"), of("firstSync/10000", "ns_each"), 3)});
  printRow("memory", {bytes(" B", of("memory", "bytes"), 256)});
  printRow("memory-mirrored", {bytes(" B source", of("firstSync/100000", "source_bytes"), 768),
                               bytes(" B replica", of("firstSync/100000", "replica_bytes"), 768)});
}

}  // namespace

// The try covers the whole body. Falling off its end returns zero, whatever the rows say.
int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  Figures figures;
  benchmark::RunSpecifiedBenchmarks(&figures);
  printRows(figures);
} catch (std::exception const& error) {
  std::fprintf(stderr, "bench: %s\n", error.what());
  return EXIT_FAILURE;
}
