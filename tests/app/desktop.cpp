/*
 * Runs programs on a virtual X display for tests. A Process writes its output and errors to files
 * in its own folder, and Desktop starts Xvfb as one, reads the display number from its output and
 * passes that to other programs through environment(). Find looks for a colour in the screen image
 * that Xvfb keeps in a file.
 */
#include "app/desktop.hpp"

#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

namespace support {

Process::Process(const std::string& command) {
    // With exec the command takes the shell's place, so _id is the command's own and signals reach
    // it directly.
    const std::string line =
        fmt::format("exec {0} >'{1}/output' 2>'{1}/errors'", command, _folder.path().string());
    const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
    if (posix_spawnp(&_id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("cannot start " + command);
}

Process::~Process() {
    if (_id == 0) return;
    Signal(SIGTERM);
    Wait();
}

void Process::Signal(int signal) const {
    // An id of 0 would send the signal to the test's own process group.
    if (_id != 0) kill(_id, signal);
}

void Process::Freeze() const {
    Signal(SIGSTOP);
    // Returns once the process has really stopped, not merely been told to.
    waitpid(_id, nullptr, WUNTRACED);
}

int Process::Wait() {
    int status = 0;
    // waitpid gives 0 while the process runs. If it outlasts Eventually's 90 seconds, it is
    // killed.
    if (!Eventually([&] { return waitpid(_id, &status, WNOHANG) != 0; })) {
        Signal(SIGKILL);
        waitpid(_id, &status, 0);
    }
    // Marks the process as reaped, so the destructor leaves it alone.
    _id = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 90s; steady_clock::now() < end;
         std::this_thread::sleep_for(20ms))
        if (condition()) return true;
    return false;
}

Desktop::Desktop()
    : _server(fmt::format("Xvfb -displayfd 1 -noreset -nocursor -screen 0 540x960x24 -fbdir '{}'",
                          _folder.path().string())) {
    // Xvfb writes the number of the display it chose once it is ready; the newline shows that the
    // number is complete.
    if (!Eventually([&] { return _server.output().ends_with('\n'); }))
        throw std::runtime_error("Xvfb does not start: " + _server.errors());
}

std::string Desktop::environment() const {
    return fmt::format("env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy DISPLAY=:{}",
                       std::stoi(_server.output()));
}

void Desktop::Xdotool(const std::string& arguments) const {
    Process xdotool(environment() + " xdotool " + arguments);
    if (xdotool.Wait() != 0) throw std::runtime_error("xdotool " + arguments + ": " + xdotool.errors());
}

Desktop::Patch Desktop::Find(engine::Texel color) const {
    // The file ends with the screen's rows, as blue, green, red and a spare byte.
    constexpr int width = 540;
    constexpr int count = width * 960;
    const std::string file = _folder.Read("Xvfb_screen0");
    // Counting back from the end skips the header, whatever its length. For a file that is too
    // short the index wraps round and at() throws.
    const auto* pixel = reinterpret_cast<const unsigned char*>(&file.at(file.size() - count * 4));
    Patch patch;
    for (int i = 0; i < count; ++i, pixel += 4) {
        if (std::abs(pixel[2] - color.r) + std::abs(pixel[1] - color.g) + std::abs(pixel[0] - color.b) > 30)
            continue;
        ++patch.area;
        // Keeps a running mean: x values of 10 and 20 give 10, then 10 + 10 / 2 = 15. Here y
        // counts down from the top.
        patch.center += (engine::Vec2(i % width, i / width) - patch.center) / static_cast<float>(patch.area);
    }
    return patch;
}

}  // namespace support
