/*
 * Keeps the started routines and runs each as a chain of coroutine frames, of which `_innermost`
 * is the one to resume next. What a frame awaits calls back into `Enter` or `WaitFor`, or keeps a
 * number for `Wake`. `Resume` goes on while `_ready` is set, and otherwise returns until a later
 * `Step` or `Wake`. Stopping only marks a routine; `FreeEnded` destroys it afterwards.
 */
#include "engine/routines/routines.hpp"

#include "engine/runtime/report.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"

namespace engine {

RoutineState::RoutineState(const Ref<const Object>& owner, Routine routine)
    : _owner(owner), _routine(std::move(routine)) {
    // `_innermost` is still null here, so the outermost routine gets no caller, by which `Leave`
    // knows it.
    Enter(_routine);
}

void RoutineState::Resume() {
    _ready = true;
    // Called from inside the routine, this only leaves `_ready` set: a frame must be suspended
    // before it can be resumed.
    if (std::exchange(_executing, true)) return;
    // Calls and returns between routines pass through this loop, so they never deepen the stack.
    while (std::exchange(_ready, false) && isRunning()) {
        ++_wait;
        const Routine::Frame frame = _innermost;
        frame.resume();
        if (frame.done()) Leave();
    }
    _executing = false;
}

void RoutineState::Step(float deltaTime) {
    if (!_timed || _waitFrame == Time::frameCount()) return;
    // Three steps of 0.1f leave about 7e-9 of a wait of 0.3f, which counts as over.
    _secondsLeft -= deltaTime;
    // Sums of frame times miss round durations by a hair, which must not cost a frame.
    if (_secondsLeft > 1e-6) return;
    _timed = false;
    Resume();
}

void RoutineState::Enter(const Routine& callee) {
    callee._frame.promise().state = this;
    callee._frame.promise().caller = std::exchange(_innermost, callee._frame);
    _ready = true;
}

void RoutineState::Leave() {
    const Routine::promise_type& promise = _innermost.promise();
    if (promise.caller) {
        _innermost = promise.caller;
        _ready = true;
    } else {
        Stop();
        Guarded(*this, [this] { _routine.await_resume(); });
    }
}

void RoutineState::WaitFor(float seconds) {
    _timed = true;
    _secondsLeft = seconds;
    _waitFrame = Time::frameCount();
}

void RoutineState::Wake(unsigned wait) {
    // Every resumption raises `_wait`, so a waker made during wait 1 does nothing once wait 2 has
    // begun.
    if (wait == _wait) Resume();
}

std::string RoutineState::label() const {
    return _owner ? "a routine of " + _owner->label() : "a routine";
}

Routines::~Routines() {
    for (const auto& state : _states) state->Stop();
    FreeEnded();
}

RoutineHandle Routines::Start(const Ref<const Object>& owner, Routine routine) {
    RoutineState& state = *_states.emplace_back(std::make_unique<RoutineState>(*owner, std::move(routine)));
    state.Resume();
    return RoutineHandle(state);
}

void Routines::Step(float deltaTime) {
    // By index: routines start routines.
    for (std::size_t index = 0; index < _states.size(); ++index) _states[index]->Step(deltaTime);
    FreeEnded();
}

void Routines::EndWithScene() {
    // `isRunning` comes first because it also tells whether there is still an owner to
    // dereference.
    for (const auto& state : _states)
        if (state->isRunning() && !scene().Keeps(*state->owner())) state->Stop();
    FreeEnded();
}

int Routines::count() const {
    return static_cast<int>(std::ranges::count_if(_states, &RoutineState::isRunning));
}

void Routines::FreeEnded() {
    // Backwards, so that erasing moves no entry that is still to be visited.
    for (std::size_t index = _states.size(); index-- > 0;) {
        if (_states[index]->isRunning()) continue;
        // Destroyed only once the list is whole again: its locals' destructors may start routines.
        const auto ended = std::move(_states[index]);
        _states.erase(_states.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

}  // namespace engine
