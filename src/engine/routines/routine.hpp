#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/scene/ref.hpp"

namespace engine {

class RoutineState;

/// What a coroutine returns that plays out over frames. It does nothing until started or awaited.
///
///     Routine Door::Open() {
///         co_await Seconds{0.5f};
///         while (!isUnlocked()) co_await NextFrame{};
///         co_await Swing();  // another routine, to its end
///     }
///     _opening = StartRoutine(this, Open());
///
/// Take parameters by value, and write no capturing lambda as a routine: neither outlives the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    /// What an awaiter's `await_suspend` is handed.
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        Frame caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend RoutineState;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Stops a started routine. Harmless when empty, and when the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineState> state) : _state(state) {}

    /// It is never resumed again. Called from inside, it runs on to its next wait.
    void Stop() const;
    bool isRunning() const;

private:
    Ref<RoutineState> _state;
};

/// Runs `routine` up to its first wait. It ends when `owner` is destroyed (not when that is disabled), and
/// with the scene unless `owner` is a scene object or component that survives. An exception that leaves it is
/// reported.
RoutineHandle StartRoutine(const Ref<const Object>& owner, Routine routine);

/// How many routines have been started and have not ended.
int RoutineCount();

/// Waits for at least one frame, and until this much scaled time has passed.
struct Seconds : std::suspend_always {
    explicit Seconds(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Frame frame) const;

    float seconds;
};

struct NextFrame : Seconds {
    NextFrame() : Seconds(0) {}
};

/// Ends one wait of a routine, for awaiters of other kinds:
///
///     void await_suspend(Routine::Frame frame) {
///         const Waker waker(frame);
///         _signal.Once({waker.routine(), [this, waker](int value) { _result = value; waker.Wake(); }});
///     }
class Waker {
public:
    explicit Waker(Routine::Frame frame);

    /// Runs the routine on to its next wait, inside this call. Does nothing the second time, or once the
    /// routine has ended.
    void Wake() const;
    /// Lives as long as the routine's frame: the owner for a handler that touches the awaiter.
    const Object* routine() const;

private:
    Ref<RoutineState> _state;
    unsigned _wait;
};

}  // namespace engine
