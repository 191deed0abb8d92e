#include <fmt/format.h>

#include "engine/assets/data.hpp"
#include "workload.hpp"

// How reading a file grows with its size, in the shapes that once grew faster than the text: anchors
// nested in anchors, and a map of many keys. Each size is a workload of its own, so that its line says it.

namespace {

using engine::DataNode;

/// Maps nested `depth` deep, each marked as an anchor that no alias names, around one list of `items`.
std::string NestedAnchors(int depth, int items) {
    std::string yaml;
    for (int level = 0; level < depth; ++level) yaml += fmt::format("{{a{}: &a{} ", level, level);
    yaml += "[x";
    for (int item = 1; item < items; ++item) yaml += ", x";
    yaml += ']';
    yaml.append(static_cast<std::size_t>(depth), '}');
    return yaml;
}

/// One map of `keys` different keys.
std::string ManyKeys(int keys) {
    std::string yaml;
    for (int key = 0; key < keys; ++key) yaml += fmt::format("key{}: {}\n", key, key);
    return yaml;
}

void Parse(benchmark::State& state, const std::string& yaml) {
    const std::string file = "bench.yaml";
    for (auto _ : state) benchmark::DoNotOptimize(DataNode::Parse(yaml, file));
}

const bool registered = [] {
    const std::pair<int, int> anchors[] = {{1, 100'000}, {50, 100'000}, {450, 100'000}, {450, 10'000}};
    for (const auto& [depth, items] : anchors)
        benchmark::RegisterBenchmark(
            fmt::format("yaml_anchors_{}x{}", depth, items).c_str(),
            [depth, items](benchmark::State& state) { Parse(state, NestedAnchors(depth, items)); })
            ->Apply(bench::Median)
            ->Unit(benchmark::kMillisecond);
    for (const int keys : {1'000, 10'000, 100'000, 1'000'000})
        benchmark::RegisterBenchmark(fmt::format("yaml_keys_{}", keys).c_str(),
                                     [keys](benchmark::State& state) { Parse(state, ManyKeys(keys)); })
            ->Apply(bench::Median)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
