/*
 * Times the serializer on the small files of a played level: checking them at the start, reading
 * each one, and storing a single value. Every workload first fills its own temporary folder
 * through PlayedFolder, outside the timed loop. Their times are real time, so waiting for the disk
 * counts.
 */
#include <fmt/format.h>

#include "engine/storage/serializer.hpp"
#include "workload.hpp"

namespace {

using engine::Serializer;

/// The files that a game holds once its first level is played, each with its good copy.
const char* const levelFiles[] = {"Settings.save",
                                  "Saves/App/Analytics.save",
                                  "Saves/App/Default.save",
                                  "Saves/CrossLevel/Currencies.save",
                                  "Saves/CrossLevel/Default.save",
                                  "Saves/meadow/BuyZones.save",
                                  "Saves/meadow/FirstShowBoxes.save",
                                  "Saves/meadow/Image.save",
                                  "Saves/meadow/LevelDefault.save",
                                  "Saves/meadow/ProducersUpgrade.save",
                                  "Saves/meadow/Renovate",
                                  "Saves/meadow/Tutorial.save",
                                  "Saves/meadow/upgrades.save"};

// Writes 26 files, 13 names with and without the .good ending, all with the same short content.
// The folder lives as long as this object, so it has to outlast any serializer that works in it.
struct PlayedFolder {
    PlayedFolder() {
        for (const char* file : levelFiles)
            for (const char* ending : {"", ".good"})
                saves.Write(fmt::format("{}{}", file, ending),
                            R"({"ImageColoredPixes": 250, "FirstLaunch": true})");
    }

    support::TemporaryFolder saves;
};

void start_check_one_level(benchmark::State& state) {
    const PlayedFolder played;
    // Made once, so the loop times just the check. Twelve of the thirteen names begin with the
    // `Saves/` passed to it; Settings.save does not.
    const engine::DataFolder folder(played.saves.path());
    for (auto _ : state) Serializer::RefuseUnreadableFiles(folder, {"Saves/"});
}
BENCHMARK(start_check_one_level)->Apply(bench::Median)->Unit(benchmark::kMicrosecond);

/// What a level's start reads: each file, once.
void read_level_files(benchmark::State& state) {
    const PlayedFolder played;
    for (auto _ : state) {
        // A new serializer for each pass, so nothing that an earlier one has read can shorten the
        // next pass.
        Serializer saves(played.saves.path());
        for (const char* file : levelFiles)
            benchmark::DoNotOptimize(saves.Load("ImageColoredPixes", file, 0));
    }
}
BENCHMARK(read_level_files)->Apply(bench::Median)->Unit(benchmark::kMicrosecond);

/// What a coloured pixel costs the disk.
void store_level_file(benchmark::State& state) {
    const PlayedFolder played;
    // Here one serializer serves all passes, as the store is what is measured and not the first
    // read.
    Serializer saves(played.saves.path());
    int pixels = 0;
    // Counting up gives each store a value that differs from the last.
    for (auto _ : state) saves.SaveToFile("ImageColoredPixes", "Saves/meadow/Image.save", ++pixels);
}
BENCHMARK(store_level_file)->Apply(bench::Median)->Unit(benchmark::kMicrosecond);

}  // namespace
