#pragma once

#include <optional>
#include <tuple>

#include "core/signals/signal.hpp"
#include "engine/routines/routine.hpp"

namespace core {

/// One wait for a signal's next dispatch. The wait ends with the awaiter, and so with its routine.
template <class... Args>
class SignalAwaiter {
public:
    explicit SignalAwaiter(ASignal<Args...>& signal) : _signal(signal) {}
    SignalAwaiter(const SignalAwaiter&) = delete;
    ~SignalAwaiter() { _subscription.Off(); }

    bool IsCompleted() const { return _result.has_value(); }

    /// Nothing, the one argument, or a tuple of several.
    auto GetResult() const {
        if constexpr (sizeof...(Args) == 1)
            return std::get<0>(_result.value());
        else if constexpr (sizeof...(Args) > 1)
            return _result.value();
    }

    /// `continuation` runs inside the dispatch.
    void OnCompleted(engine::Action continuation) {
        _subscription = _signal->Once([this, continuation](Args... args) {
            _subscription.Off();  // the continuation may dispatch the signal again
            _result.emplace(args...);
            continuation();
        });
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(engine::Routine::Frame frame) {
        OnCompleted([waker = engine::Waker(frame)] { waker.Wake(); });
    }
    auto await_resume() const { return GetResult(); }

private:
    engine::Ref<ASignal<Args...>> _signal;
    ISignalCallback _subscription;
    std::optional<std::tuple<std::decay_t<Args>...>> _result;
};

using ASignalAwaiter = SignalAwaiter<>;

inline namespace ASignalsAsync {

template <class... Args>
SignalAwaiter<Args...> GetAwaiter(ASignal<Args...>& signal) {
    return SignalAwaiter<Args...>(signal);
}

/// `float amount = co_await model.earned;`
template <class... Args>
SignalAwaiter<Args...> operator co_await(ASignal<Args...>& signal) {
    return GetAwaiter(signal);
}

}  // namespace ASignalsAsync
}  // namespace core
