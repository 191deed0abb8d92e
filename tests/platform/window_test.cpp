/*
 * Runs the real window loop on SDL's offscreen driver and feeds it through SDL's event queue. A
 * Witness component is ticked by the loop and calls the test's handlers, which push input at
 * chosen frames. Run returns only once a quit event is handled, so each script has to end with
 * one.
 */
#include "platform/window.hpp"

#include <SDL.h>

#include <thread>

#include "engine/storage/serializer.hpp"
#include "engine/ui/button.hpp"
#include "support/engine_test.hpp"

namespace platform {
namespace {

using namespace engine;

struct Witness : Component {
    // Counts before it calls, so the first frame is number 1.
    void Tick() override { onTick(++frames); }
    void Paused(bool paused) override { onPause(paused); }

    int frames = 0;
    Handler<int> onTick;
    Handler<bool> onPause;
};

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 what) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = what}});
}

/// The real loop, on a display that nobody sees.
class WindowTest : public support::EngineTest {
protected:
    WindowTest() {
        // Only needed while the window is made, and taken back so that nothing later in the
        // process inherits it.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.emplace(Vec2Int(100, 200));
        unsetenv("SDL_VIDEODRIVER");
        window->ReportSize();
        Register<Witness>();
        witness = Spawn("components: {Witness: }").FindOwn<Witness>();
    }

    // Optional, since the driver must be chosen before the window is constructed.
    std::optional<Window> window;
    Ref<Witness> witness;
};

TEST_F(WindowTest, ATapIsOneClickThoughTheSystemAddsAMouseClick) {
    Spawn(R"(
name: Hud
components: {Canvas: }
children:
  - {name: Top, components: {RectTransform: {anchor: Top, size: 600}, Image: , Button: }}
)");
    int clicks = 0;
    Get<Button>("Hud/Top").onClick.Add([&] { ++clicks; });
    // Finger positions are fractions of the window: 0.5 and 0.1 of 100 x 200 are pixel (50, 20),
    // where the mouse clicks too.
    const auto finger = [](Uint32 type) {
        Push({.tfinger = {.type = type, .touchId = 1, .x = 0.5f, .y = 0.1f}});
    };
    const auto click = [](Uint32 mouse) {
        for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
            const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            Push({.button = {.type = type,
                             .which = mouse,
                             .button = SDL_BUTTON_LEFT,
                             .state = state,
                             .x = 50,
                             .y = 20}});
        }
    };
    // The gaps between the steps leave the loop frames to handle what was pushed.
    witness->onTick = [&](int frame) {
        if (frame == 2) {
            finger(SDL_FINGERDOWN);
            finger(SDL_FINGERUP);
        }
        // SDL marks mouse events made from touches with this id, so this click must not count a
        // second time.
        if (frame == 6) click(SDL_TOUCH_MOUSEID);
        if (frame == 10) {
            EXPECT_EQ(clicks, 1);
            click(0);
        }
        if (frame == 14) Push({.type = SDL_QUIT});
    };
    window->Run(*runtime);
    EXPECT_EQ(clicks, 2) << "a real mouse still clicks";
}

TEST_F(WindowTest, MinimisingSyncsTheSavesAndRunsNoFrameUntilItIsRestored) {
    std::string log;
    // Declared out here because a jthread joins when destroyed; inside the handler it would hold
    // up the pause until the window was already restored.
    std::jthread player;
    witness->onTick = [&](int frame) {
        log += std::to_string(frame);
        if (frame == 2) PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        if (frame == 3) Push({.type = SDL_QUIT});
    };
    witness->onPause = [&](bool paused) {
        log += paused ? " paused" : " resumed ";
        if (!paused) return;
        // Written during the pause, so a 7 in the good copy shows that the sync came after the
        // handlers.
        Service<Serializer>().SaveToFile("Coins", {}, 7);
        // No frame runs while minimised, so the event that restores the window has to come from
        // another thread.
        player = std::jthread([] {
            SDL_Delay(300);
            PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        });
    };
    Service<Serializer>().SaveToFile("Coins", {}, 1);
    window->Run(*runtime);
    EXPECT_EQ(log, "12 paused resumed 3");
    EXPECT_THAT(dataFolder.Read("Settings.save.good"), testing::HasSubstr("7"));
}

}  // namespace
}  // namespace platform
