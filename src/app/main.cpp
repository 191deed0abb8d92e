/*
 * Starts the game from the command line. The options are parsed and the ones that only print are
 * answered first; Play then prepares the save folder, opens the devices and runs the window's loop
 * until it returns. Errors in usage are thrown as UsageError from inside the function handed to
 * RunProgram.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/saves/save_paths.hpp"
#include "engine/runtime/command_line.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/service.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/storage/serializer.hpp"
#include "game/classes.hpp"
#include "platform/analytics_log.hpp"
#include "platform/curl_client.hpp"
#include "platform/sound_card.hpp"
#include "platform/window.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* usage = R"(Usage: daubery [options]

  --size WxH      the window's size (540x960, or smaller where the screen is)
  --data-dir DIR  where progress is saved ($XDG_DATA_HOME/daubery, or ~/.local/share/daubery)
  --assets DIR    where scenes, pictures and sounds are read from
  --version       print the version
  --help          print this
)";

// The option wins, then XDG_DATA_HOME, then HOME. With HOME=/home/me alone the result is
// /home/me/.local/share/daubery.
fs::path DataFolder(const engine::CommandLine& line) {
    if (line.Has("--data-dir")) return line.Text("--data-dir", "");
    // A relative path is passed over, as the XDG rules ask, and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "daubery";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/daubery";
    throw engine::UsageError("there is no home folder to save in, so --data-dir is needed");
}

void Play(const engine::CommandLine& line) {
    const engine::Vec2Int size = line.size();
    engine::RuntimeOptions options{.assetsFolder = line.Text("--assets", DAUBERY_ASSETS),
                                   .dataFolder = DataFolder(line),
                                   .registerClasses = game::RegisterClasses,
                                   .seed = std::random_device()(),
                                   .version = DAUBERY_VERSION};
    const engine::DataFolder data(options.dataFolder);
    // Held until Play returns. It is taken before the saves are checked, and both come before the
    // window, so a failure in either ends the start with no window opened.
    const engine::FolderLock lock(data);
    engine::Serializer::RefuseUnreadableFiles(data, {core::SavePaths::defaultPath});
    platform::Window window(size);
    const auto soundCard = platform::SoundCard::Open();
    platform::CurlClient web;
    platform::AnalyticsLog analytics(options.dataFolder);
    // These are plain pointers to locals. They are declared before the runtime and so destroyed
    // after it; moving one below it would leave the runtime with a dangling pointer.
    options.devices = {.audio = soundCard.get(), .web = &web, .analytics = &analytics};

    engine::Runtime runtime(options);
    window.ReportSize();
    // The first scene is requested after the window has reported its size, and before the loop
    // starts.
    engine::Service<engine::SceneLoader>().Load("Loading");
    window.Run(runtime);
    runtime.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    return engine::RunProgram("daubery", argc, argv, [](std::span<const std::string> arguments) {
        const engine::CommandLine line(arguments, {"--help", "--version"},
                                       {"--size", "--data-dir", "--assets"});
        // Checked before --help, so a stray word is an error even beside it.
        if (!line.operands().empty())
            throw engine::UsageError("there is no option " + line.operands().front());
        if (line.Has("--help")) return fmt::print("{}", usage);
        if (line.Has("--version")) return fmt::print("Daubery {}\n", DAUBERY_VERSION);
        Play(line);
    });
}
