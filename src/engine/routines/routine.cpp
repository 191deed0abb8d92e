/*
 * Passes each `co_await` in a routine to the `RoutineState` in its frame's promise, which enters
 * the awaited routine, starts a timer or numbers the wait for a `Waker`.
 */
#include "engine/routines/routine.hpp"

#include "engine/routines/routines.hpp"
#include "engine/runtime/service.hpp"

namespace engine {

void Routine::await_suspend(Frame caller) const {
    // Only records the callee; the loop in `RoutineState::Resume` runs it once the caller is
    // suspended.
    caller.promise().state->Enter(*this);
}

void Routine::await_resume() const {
    // Runs as the caller goes on, so the callee's exception continues there.
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

void RoutineHandle::Stop() const {
    if (_state) _state->Stop();
}

bool RoutineHandle::isRunning() const {
    return _state && _state->isRunning();
}

RoutineHandle StartRoutine(const Ref<const Object>& owner, Routine routine) {
    return Service<Routines>().Start(owner, std::move(routine));
}

int RoutineCount() {
    return Service<Routines>().count();
}

void Seconds::await_suspend(Routine::Frame frame) const {
    frame.promise().state->WaitFor(seconds);
}

Waker::Waker(Routine::Frame frame) : _state(frame.promise().state), _wait(_state->wait()) {}

void Waker::Wake() const {
    if (_state) _state->Wake(_wait);
}

const Object* Waker::routine() const {
    return _state.get();
}

}  // namespace engine
