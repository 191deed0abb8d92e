#include <fmt/format.h>

#include "engine/storage/serializer.hpp"
#include "workload.hpp"

namespace {

using engine::Serializer;
namespace fs = std::filesystem;

constexpr const char* currencies = "Saves/CrossLevel/Currencies.save";

/// The game's one key, followed by `count` that it does not know, of some ten bytes each.
std::string ManyKeys(int count) {
    std::string text = R"({"SoftCurrencyAmount": 120.5)";
    for (int i = 1; i < count; ++i) fmt::format_to(std::back_inserter(text), ",\"k{:06}\":{}", i, i % 10);
    return text + "}";
}

/// Warns of nothing: the files here are damaged on purpose.
struct QuietSerializer : Serializer {
    explicit QuietSerializer(const fs::path& folder) : Serializer(folder) {
        warn = [](const std::string&) {};
    }
};

/// A start that reads a currency from a file that also holds `count` keys that the game does not know.
void ReadManyKeys(benchmark::State& state, int count) {
    const support::TemporaryFolder folder;
    const std::string text = ManyKeys(count);
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder.path() / "Saves");
        folder.Write(currencies, text);
        state.ResumeTiming();
        QuietSerializer saves(folder.path());
        benchmark::DoNotOptimize(saves.Load("SoftCurrencyAmount", currencies, 5.f));
    }
}

/// A sale, which stores the currency, once a file of `count` keys has been read.
void StoreBesideManyKeys(benchmark::State& state, int count) {
    const support::TemporaryFolder folder;
    folder.Write(currencies, ManyKeys(count));
    QuietSerializer saves(folder.path());
    float amount = saves.Load("SoftCurrencyAmount", currencies, 5.f);
    for (auto _ : state) {
        saves.Save("SoftCurrencyAmount", currencies, ++amount);
        saves.StoreCachedFile(currencies);
    }
}

/// A level's start: `count` keys that neither the file nor its good copy holds, where the file is missing
/// and its good copy takes 4 MB.
void LoadMissingKeys(benchmark::State& state, int count) {
    const support::TemporaryFolder folder;
    constexpr const char* file = "Saves/CrossLevel/Default.save";
    folder.Write("Saves/CrossLevel/Default.save.good",
                 fmt::format(R"({{"CurrentLevel": 2, "padding": "{}"}})", std::string(4'000'000, 'x')));
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back(fmt::format("upgrade{}", i));
    for (auto _ : state) {
        QuietSerializer saves(folder.path());
        for (const std::string& key : keys) benchmark::DoNotOptimize(saves.Load(key, file, 0));
    }
}

const bool registered = [] {
    for (const int count : {1'000, 10'000, 100'000, 300'000}) {
        benchmark::RegisterBenchmark(fmt::format("save_read_{}_keys", count).c_str(), ReadManyKeys, count)
            ->Apply(bench::Median)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(fmt::format("save_store_beside_{}_keys", count).c_str(),
                                     StoreBesideManyKeys, count)
            ->Apply(bench::Median)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const int count : {1, 10, 100, 1'000})
        benchmark::RegisterBenchmark(fmt::format("save_load_{}_missing_keys", count).c_str(), LoadMissingKeys,
                                     count)
            ->Apply(bench::Median)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
