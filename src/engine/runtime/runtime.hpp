#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/classes.hpp"
#include "engine/scene/handler.hpp"

namespace engine {

class AnalyticsSink;
class AudioOutput;
class WebClient;

/// The engine's ways to the outside. Each may be null: the game then runs without it.
struct Devices {
    AudioOutput* audio = nullptr;
    WebClient* web = nullptr;
    AnalyticsSink* analytics = nullptr;
};

struct RuntimeOptions {
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    void (*registerClasses)(ClassRegistry&) = RegisterClasses;
    std::uint32_t seed = 1;
    std::string version = "1.0.0";
    /// They outlive the runtime.
    Devices devices;
};

/// One run of the game: it owns the scene and every service, and steps them a frame at a time.
/// It knows no window and no clock of its own. Only one exists at a time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    /// Unloads everything. Without a `Quit` first, it is as if the process were killed.
    ~Runtime();

    static Runtime& current();
    const RuntimeOptions& options() const { return _options; }

    /// Runs one frame of `seconds` real time, calling `draw` when the frame is ready to be drawn.
    /// Throws `DataError` when a scene that is being loaded is broken.
    void Step(float seconds, const Action& draw = {});

    void Pause(bool paused);
    void Quit();

private:
    RuntimeOptions _options;
};

}  // namespace engine
