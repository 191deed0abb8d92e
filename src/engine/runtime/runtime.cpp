/*
 * Sets up the one runtime that may exist at a time, drives its frames and takes its services down.
 * `Step` fixes the order of a frame: input and physics come before the scene's ticks, routines and
 * tweens between the two ticks, and layout, sound and drawing after them. Ends registered through
 * `AtRuntimeEnd` run in reverse order.
 */
#include "engine/runtime/runtime.hpp"

#include <vector>

#include "engine/assets/class.hpp"
#include "engine/audio/voices.hpp"
#include "engine/input/input_state.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/routines/routines.hpp"
#include "engine/runtime/application.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/services/analytics_sdk.hpp"
#include "engine/services/haptics.hpp"
#include "engine/storage/serializer.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {
namespace {

Runtime* running = nullptr;
std::vector<void (*)()> serviceEnds;

void EndServices() {
    while (!serviceEnds.empty()) {
        // Taken off the list before it is called, so an end may register another, which this loop
        // then runs too.
        const auto end = serviceEnds.back();
        serviceEnds.pop_back();
        end();
    }
}

}  // namespace

void detail::AtRuntimeEnd(void (*end)()) {
    serviceEnds.push_back(end);
}

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
    if (running) throw std::logic_error("a runtime is running already");
    EndServices();
    running = this;
    application().version = _options.version;
    Service<RandomSource>() = RandomSource(_options.seed);
    _options.registerClasses(Service<ClassRegistry>());
}

Runtime::~Runtime() {
    // The scene goes while the services are still there, and `current` keeps working until both
    // are gone.
    scene().Clear();
    EndServices();
    running = nullptr;
}

Runtime& Runtime::current() {
    if (!running) throw std::logic_error("no runtime is running");
    return *running;
}

void Runtime::Step(float seconds, const Action& draw) {
    Service<Clock>().Advance(seconds);
    // Set before the scene ticks, so that code run there can skip work that only shows.
    screen().isDrawn = static_cast<bool>(draw);
    Service<SceneLoader>().Step();
    Service<AnalyticsSdk>().Step();
    Service<Haptics>().Step();

    Service<InputState>().Step(Time::realDeltaTime());
    Service<PointerEvents>().Dispatch();
    Service<InputState>().RaiseGestures();

    physicsWorld().CatchUp();

    scene().StartNewcomers();
    scene().Run(Phase::Tick);

    Service<Routines>().Step(Time::deltaTime());
    Service<Tweens>().Step(Time::deltaTime(), Time::realDeltaTime());

    // Again, for objects added since the first tick: they start before their first late tick.
    scene().StartNewcomers();
    scene().Run(Phase::LateTick);  // particles and trails advance here, after everything has moved
    canvasSystem().LayOut();

    Service<Voices>().Step();
    draw();
    // Last, so what was doomed during the frame lasts until it has been drawn.
    scene().DestroyDoomed();
}

void Runtime::Pause(bool paused) {
    scene().NotifyPaused(paused);
    Service<Voices>().SetPaused(paused);
    // After the callbacks, so that what they store is included.
    if (paused) Service<Serializer>().Sync();
}

void Runtime::Quit() {
    scene().NotifyQuitting();
    Service<Serializer>().Sync();
}

}  // namespace engine
