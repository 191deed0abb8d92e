#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "engine/math/math.hpp"
#include "engine/render/texture.hpp"
#include "support/folders.hpp"

namespace support {

/// A shell command that runs beside the test, and no longer than this object.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    ~Process();

    void Signal(int signal) const;
    /// Stops it where it is, and returns once it stands still.
    void Freeze() const;
    /// The exit code; -1 when a signal has killed it.
    int Wait();

    std::string output() const { return _folder.Read("output"); }
    std::string errors() const { return _folder.Read("errors"); }

private:
    TemporaryFolder _folder;
    pid_t _id = 0;
};

/// False when `condition` has not come true after a time that no machine needs.
bool Eventually(const std::function<bool()>& condition);

/// A virtual X display of 540 x 960 pixels, counted from the top left as xdotool does.
class Desktop {
public:
    struct Patch {
        int area = 0;
        engine::Vec2 center;
    };

    Desktop();

    /// The start of a command that is to use this display.
    std::string environment() const;
    void Xdotool(const std::string& arguments) const;
    /// All the pixels that show `color`.
    Patch Find(engine::Texel color) const;

private:
    TemporaryFolder _folder;
    Process _server;
};

}  // namespace support
