#pragma once

#include <concepts>

#include "core/signals/signal_base.hpp"
#include "engine/scene/handler.hpp"

namespace core {

/// The subscribing side of a signal whose handlers are of type `T`.
template <class T>
class ABaseSignal : public ISignal {
    template <class Receiver, class Function>
    static constexpr bool makesHandler = std::is_constructible_v<T, Receiver*, Function>;

public:
    /// `On(this, &Foo::OnChange)` or `On(this, [this] {...})`. Ends by itself when the receiver is destroyed.
    template <class Receiver, class Function>
    ISignalCallback On(Receiver* receiver, Function function) requires makesHandler<Receiver, Function> {
        return On(T(receiver, std::move(function)));
    }
    template <class Receiver, class Function>
    ISignalCallback Once(Receiver* receiver, Function function) requires makesHandler<Receiver, Function> {
        return Once(T(receiver, std::move(function)));
    }
    template <class Receiver, class Method>
    ISignalCallback Off(Receiver* receiver, Method method) requires std::is_member_pointer_v<Method> {
        return Off(T(receiver, method));
    }

    /// With `single`, a handler that is already subscribed is left as it is.
    ISignalCallback On(T handler, bool single = false) { return Subscribe(std::move(handler), single, -1); }
    ISignalCallback Once(T handler, bool single = false) { return Subscribe(std::move(handler), single, 1); }

    /// Subscribes or unsubscribes, as `isOn` says.
    ISignalCallback On(std::same_as<bool> auto isOn, T handler, bool single = false) {
        return isOn ? On(std::move(handler), single) : Off(handler);
    }
    ISignalCallback Once(std::same_as<bool> auto isOn, T handler, bool single = false) {
        return isOn ? Once(std::move(handler), single) : Off(handler);
    }

    /// Ends every subscription of `handler`, and returns the first.
    ISignalCallback Off(const T& handler) {
        ISignalCallback first = Get(handler);
        if (first) RemoveWhere([&](const Callback& callback) { return HandlerOf(callback) == handler; });
        return first;
    }

    bool Has(const T& handler) const { return static_cast<bool>(Get(handler)); }

protected:
    ABaseSignal() = default;

    ISignalCallback Get(const T& handler) const {
        for (const auto& callback : callbacks())
            if (HandlerOf(*callback) == handler) return ISignalCallback(callback);
        return {};
    }

    static const T& HandlerOf(const Callback& callback) {
        return static_cast<const TypedCallback&>(callback).handler;
    }

private:
    struct TypedCallback final : Callback {
        bool isOrphaned() const override { return handler.isOrphaned(); }
        T handler;
    };

    ISignalCallback Subscribe(T handler, bool single, int countdown) {
        if (single && Has(handler)) return Get(handler);
        auto callback = std::make_shared<TypedCallback>();
        callback->handler = std::move(handler);
        callback->countdown = countdown;
        return Add(std::move(callback));
    }
};

template <class... Args>
class ASignal : public ABaseSignal<engine::Handler<Args...>> {
public:
    /// Runs the handlers that are subscribed now, at once and in order. They may subscribe, unsubscribe and
    /// dispatch again, or destroy the signal: the rest still hear of it. An exception skips the rest.
    void Dispatch(Args... args) {
        const engine::Handle self = this->handle();
        DispatchInternal(args...);
        if (self.isAlive()) this->RemoveSpent();
        if (!self.isAlive() || !this->hub()) return;
        for (const auto& relative : this->Relatives())
            if (relative) static_cast<ASignal&>(*relative).Dispatch(args...);
    }

protected:
    ASignal() = default;

private:
    void DispatchInternal(Args&... args) {
        ISignal::Walk walk(*this);
        for (const auto& entry : walk.snapshot) {
            Callback& callback = *entry;
            const auto& handler = ASignal::HandlerOf(callback);
            if (handler.isOrphaned()) [[unlikely]] {
                callback.SetCountdown(0);
                continue;
            }
            const bool runs = callback.BeginTurn();
            if (runs) handler(args...);
            callback.EndTurn(runs);
        }
    }
};

/// An event that its owner announces: `TheSignal<> onComplete;`, `TheSignal<float> changed;`.
/// A handler takes all of the arguments or none.
template <class... Args>
class TheSignal : public ASignal<Args...> {
public:
    TheSignal() = default;
};

}  // namespace core
