/*
 * Parses the command line, launches the game on a data folder and lets a bot play until its
 * current level reaches the number asked for. Control runs from main through Play, which holds the
 * folder lock and the runtime for the whole run. After each level the newest record goes to
 * standard output; a bot failure prints the newest record too, gives the camera one last moment
 * and then travels on to the caller.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstdio>

#include "bot/bot.hpp"
#include "core/saves/save_paths.hpp"
#include "engine/runtime/command_line.hpp"
#include "engine/storage/serializer.hpp"

#ifdef DAUBERY_DRAWS
#include "platform/offscreen.hpp"
#endif

namespace {

namespace fs = std::filesystem;
using engine::CommandLine;
using engine::UsageError;

constexpr const char* usage = R"(Usage: tools/bot --data-dir DIR --levels N [options]
Plays the game with no window, from whatever DIR holds, until N levels are finished.
  --seed N           the same seed gives the same run (1)
  --fps N            frames to a game second (60)
  --size WxH         the screen (540x960)
  --assets DIR       where scenes, pictures and sounds are read from
  --shots DIR        draw the key moments to PNG files there
  --purchases        list every purchase
  --first-zone-only  buy nothing else, to see what buying is worth
  --as-taught        do only what the tutorial points at while it runs, as a newcomer would
  --help             print this
)";

// Numbers arrive as floats, so wholeness is tested against the floor: 59.5 is refused, and so is
// NaN, which equals nothing. The cap of 1e7 lies below 2^24, up to which a float holds each whole
// number exactly, so the cast at the end loses nothing.
int WholeNumber(const CommandLine& line, const std::string& option, int fallback, int lowest) {
    const float number = line.Numbers(option, {static_cast<float>(fallback)}).front();
    if (number != std::floor(number) || number < static_cast<float>(lowest) || number > 1e7f)
        throw UsageError(fmt::format("{} takes a whole number from {} to 10000000", option, lowest));
    return static_cast<int>(number);
}

/// Saves each moment as a numbered picture in `folder`.
std::function<void(const std::string&)> Photographer([[maybe_unused]] const fs::path& folder) {
#ifdef DAUBERY_DRAWS
    fs::create_directories(folder);
    // std::function copies what it holds, so the surface and the counter are shared pointers:
    // copies of the callback draw to one surface and continue one numbering. The counter rises
    // before it is used, so a first moment called "failure" becomes 01-failure.png.
    return [folder, offscreen = std::make_shared<platform::Offscreen>(),
            count = std::make_shared<int>()](const std::string& name) {
        offscreen->SavePng(folder / fmt::format("{:02}-{}.png", ++*count, name));
    };
#else
    throw UsageError("--shots needs a build that can draw");
#endif
}

void Play(const CommandLine& line) {
    if (!line.Has("--data-dir") || !line.Has("--levels"))
        throw UsageError("--data-dir and --levels are needed");
    const int levels = WholeNumber(line, "--levels", 0, 0);
    // The first matching option wins: with both --first-zone-only and --as-taught, the bot buys
    // the first zone only.
    bot::Options options{.framesPerSecond = static_cast<float>(WholeNumber(line, "--fps", 60, 3)),
                         .spending = line.Has("--first-zone-only") ? bot::Spending::FirstZoneOnly
                                     : line.Has("--as-taught")     ? bot::Spending::AsTaught
                                                                   : bot::Spending::Everything};

    const fs::path dataFolder = line.Text("--data-dir", "");
    const engine::DataFolder data(dataFolder);
    // Taken before the saves are checked and before the game starts. Locals are destroyed in
    // reverse order, so the lock is released only after the runtime is gone.
    const engine::FolderLock lock(data);
    engine::Serializer::RefuseUnreadableFiles(data, {core::SavePaths::defaultPath});
    const auto runtime = bot::Launch({.assetsFolder = line.Text("--assets", DAUBERY_ASSETS),
                                      .dataFolder = dataFolder,
                                      .seed = static_cast<std::uint32_t>(WholeNumber(line, "--seed", 1, 0))},
                                     line.size());
    if (line.Has("--shots")) options.onMoment = Photographer(line.Text("--shots", ""));

    bot::Bot player(options);
    // Flushed after each level, so that a long run shows its progress through a pipe and keeps the
    // printed levels if it dies later. There may be no record yet when the bot fails early.
    const auto printLastLevel = [&] {
        if (player.records().empty()) return;
        const bot::LevelRecord& record = player.records().back();
        fmt::print("{}{}", record.Summary(), line.Has("--purchases") ? record.Diary() : "");
        std::fflush(stdout);
    };
    try {
        while (player.currentLevel() < levels) {
            // One level at a time, so that each gets its record printed. A negative current level
            // counts as 0, which makes the first target 1; from level 3 the target is 4.
            player.PlayToLevel(std::max(0, player.currentLevel()) + 1);
            printLastLevel();
        }
    } catch (const bot::Failure&) {
        // The bot is declared outside the try block, so its records can still be read here.
        printLastLevel();
        if (options.onMoment) options.onMoment("failure");
        throw;
    }
    runtime->Quit();
}

}  // namespace

int main(int argc, char** argv) {
    return engine::RunProgram("daubery-bot", argc, argv, [](std::span<const std::string> arguments) {
        const CommandLine line(
            arguments, {"--help", "--purchases", "--first-zone-only", "--as-taught"},
            {"--data-dir", "--levels", "--seed", "--fps", "--size", "--assets", "--shots"});
        // No operands are accepted, so a stray word is refused even beside --help.
        if (!line.operands().empty()) throw UsageError("there is no option " + line.operands().front());
        line.Has("--help") ? fmt::print("{}", usage) : Play(line);
    });
}
