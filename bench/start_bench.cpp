/*
 * Measures the time from starting the game's process until the middle of the screen is no longer
 * black. The display must be black beforehand, so the workload waits for that first, then polls
 * the pixel every 2 ms and also checks that the game still lives.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "workload.hpp"

// Last, since its macros are common words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

bool IsMiddleBlack(Display* display) {
    const int x = DisplayWidth(display, 0) / 2;
    const int y = DisplayHeight(display, 0) / 2;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    // Only the low 24 bits hold colour here; the mask drops whatever the top byte contains.
    const bool black = (XGetPixel(image, 0, 0) & 0xffffff) == 0;
    XDestroyImage(image);
    return black;
}

pid_t StartGame(std::string dataFolder) {
    // The game is looked for beside the running benchmark, whatever the current folder is.
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("daubery");
    std::string option = "--data-dir";
    char* arguments[] = {program.data(), option.data(), dataFolder.data(), nullptr};
    // The final 0 keeps a value that the environment already has.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pid_t game = 0;
    if (posix_spawn(&game, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        throw std::runtime_error("cannot start " + program);
    return game;
}

/// Starts the real program on an empty, black display, and watches for its picture.
void first_frame(benchmark::State& state) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) throw std::runtime_error("there is no display");
    const support::TemporaryFolder saves;
    while (!IsMiddleBlack(display.get())) std::this_thread::sleep_for(2ms);

    pid_t game = 0;
    for (auto _ : state) {
        game = StartGame(saves.path());
        while (IsMiddleBlack(display.get())) {
            // WNOHANG returns at once, with 0 while the game runs. Without this check a crash at
            // the start would leave the loop waiting forever.
            if (waitpid(game, nullptr, WNOHANG) == game)
                throw std::runtime_error("the game ended without drawing");
            std::this_thread::sleep_for(2ms);
        }
    }
    kill(game, SIGTERM);
    // Collects the ended process, so the next repetition starts with the old one gone.
    waitpid(game, nullptr, 0);
}
BENCHMARK(first_frame)->Repetitions(9)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
