#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

/// Prints `name value unit`: the median where a workload is repeated. A workload that measures something
/// other than its time sets one counter, named after the unit.
class LineReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.repetitions > 1 && run.aggregate_name != "median") continue;
            const std::string& name = run.run_name.function_name;
            if (run.counters.empty())
                fmt::print("{} {:.2f} {}\n", name, run.GetAdjustedRealTime(),
                           benchmark::GetTimeUnitString(run.time_unit));
            for (const auto& [unit, counter] : run.counters)
                fmt::print("{} {:.2f} {}\n", name, counter.value, unit);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // What is left is no option of the library's.
    if (argc > 1) {
        fmt::print(stderr, "bench: there is no option {}\n", argv[1]);
        return 2;
    }
    LineReporter reporter;
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? 0 : 2;
}
